import "qrc:/ui"

Picture { objectName: "coin"; width: 84; height: 84; source: "Icon/coin" }

// What stands at a seat while it turns a throw back.
import "qrc:/ui"

Picture { objectName: "cannon"; width: 130; height: 130; source: "🛡️" }

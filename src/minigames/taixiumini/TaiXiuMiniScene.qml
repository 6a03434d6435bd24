import QtQuick
import "qrc:/ui"
import "qrc:/core/ui"

Scene {
    bannerLeft: 560; bannerWidth: 390  // above the title, between the player and the buttons

    LuckyBoard {
        title: "TÀI XỈU MINI"

        Button { objectName: "openChat"; x: 1220; y: 800; width: 270; icon: "Icon/chat"; text: "Trò chuyện" }
        Item {
            objectName: "roomChat"
            readonly property bool ownsParts: true
            x: 1010; y: 124; width: 486; height: 764

            // Made when the chat is first opened; until then its lines wait in the controller.
            Later {
                objectName: "panelLater"
                visible: made
                anchors.fill: parent

                sourceComponent: Panel {
                    objectName: "panel"

                    MouseArea { anchors.fill: parent }
                    Label { x: 28; y: 10; height: 80; text: "Trò chuyện"; size: Theme.large; bold: true; color: Theme.gold }
                    IconButton { objectName: "close"; x: 394; y: 10; icon: "Icon/close"; fill: Theme.red }
                    Well { x: 16; y: 100; width: 454; height: 556 }
                    List {
                        id: lines
                        objectName: "lines"
                        x: 32; y: 112; width: 430; height: 532
                        spacing: 12
                        emptyText: "Chưa có tin nhắn"
                        row: Label { objectName: "line"; width: lines.rowWidth; size: 26; wraps: true }
                    }
                    Input { objectName: "input"; x: 16; y: 668; width: 364; limit: 120; placeholder: "Nhập tin nhắn" }
                    IconButton { objectName: "send"; x: 390; y: 668; icon: "Icon/send"; fill: Theme.felt }
                }
            }
        }
    }
    PopupAlertManager { objectName: "alert" }
}

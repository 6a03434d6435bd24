import QtQuick
import "qrc:/ui"
import "qrc:/core/ui"

Scene {
    backdrop: "Backdrop/login"
    bannerWidth: 0  // announcements are for players who have signed in

    Item {
        objectName: "forms"
        anchors.fill: parent

        Picture { x: 190; y: 140; width: 440; height: 440; source: "Logo/emblem" }
        Label {
            objectName: "title"
            x: 60; y: 560; width: 700
            size: 112; bold: true; centred: true; outlined: true
            font.letterSpacing: 8
            color: Theme.gold
            styleColor: Theme.deepRed
        }
        Label { x: 60; y: 696; width: 700; text: "Sân chơi bài Việt"; size: Theme.large; centred: true; outlined: true }

        Panel {
            x: 850; y: 90
            width: 660; height: 720

            Row {
                x: 40; y: 28
                spacing: 12

                Tab { objectName: "signInTab"; width: 284; text: "Đăng nhập"; size: 30; checked: true; clicks: true }
                Tab { objectName: "signUpTab"; width: 284; text: "Đăng ký"; size: 30; clicks: true }
            }
            Item {
                objectName: "signIn"
                x: 40; y: 132

                Input { objectName: "name"; width: 580; icon: "Icon/user"; placeholder: "Tên đăng nhập" }
                Input { objectName: "password"; y: 96; width: 580; icon: "Icon/key"; placeholder: "Mật khẩu"; password: true }
                Label { objectName: "error"; y: 180; width: 580; height: 64; size: Theme.small; centred: true; wraps: true; color: Theme.error }
                Button { objectName: "submit"; y: 248; width: 580; height: 92; size: Theme.large; text: "Đăng nhập"; kind: "gold" }
                Button { objectName: "guest"; y: 364; width: 580; height: 92; size: Theme.large; text: "Chơi ngay"; icon: "Icon/play"; kind: "green"; silent: true }
                Tap {
                    objectName: "forgot"
                    x: 130; y: 480; width: 320

                    Label { anchors.fill: parent; text: "Quên mật khẩu?"; centred: true; color: Theme.muted; font.underline: true }
                }
            }
            // Made the first time the player asks to sign up.
            Later {
                objectName: "signUp"
                visible: false
                x: 40; y: 132

                sourceComponent: Item {
                    Input { objectName: "name"; width: 580; icon: "Icon/user"; placeholder: "Tên đăng nhập (6–18 ký tự)" }
                    Input { objectName: "password"; y: 96; width: 580; icon: "Icon/key"; placeholder: "Mật khẩu (6–20 ký tự)"; password: true }
                    Input { objectName: "confirmation"; y: 192; width: 580; icon: "Icon/check"; placeholder: "Nhập lại mật khẩu"; password: true }
                    Label { objectName: "error"; y: 290; width: 580; height: 130; size: Theme.small; centred: true; wraps: true; color: Theme.error }
                    Button { objectName: "submit"; y: 448; width: 580; height: 92; size: Theme.large; text: "Đăng ký"; kind: "gold" }
                }
            }
        }
    }
    Row {
        x: 24; y: 796
        spacing: 16

        Button { objectName: "hotline"; width: 220; text: "Hỗ trợ"; size: 26; icon: "Icon/phone"; silent: true }
        Button { objectName: "fanPage"; width: 260; text: "Cộng đồng"; size: 26; icon: "Icon/globe"; silent: true }
    }
    Label { objectName: "version"; x: 850; y: 836; width: 660; text: "Veska"; size: Theme.small; centred: true; color: Theme.muted }

    // Made the first time a sign-in asks for a display name.
    Later { objectName: "namePickers"; visible: made; anchors.fill: parent; sourceComponent: NamePicker { objectName: "namePicker" } }
    Item { objectName: "popups"; anchors.fill: parent }
    PopupAlertManager {}
}

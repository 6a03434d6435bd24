// Shows the foremost of the emblems that are on.
import QtQuick
import "qrc:/ui"

Picture {
    property bool daiBang: false
    property bool thanBai: false
    property bool logoThanBai: false
    property bool logoQuyPhi: false
    property bool logoSoaiCa: false
    property bool logoHaiPhuong: false
    property bool logoThietPhien: false

    source: logoThietPhien ? "🪭" : logoHaiPhuong ? "🥋" : logoSoaiCa ? "🤵" : logoQuyPhi ? "👸" : logoThanBai ? "👑"
          : thanBai ? "🃏" : daiBang ? "🦅" : "🏴‍☠️"
}

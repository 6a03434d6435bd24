import QtQuick
import "qrc:/ui"

Item {
    objectName: "detailsPage"

    component Caption: Label { width: 250; height: Theme.target; color: Theme.muted }
    component Field: Input { width: 860 }
    component Form: Grid { columns: 2; rowSpacing: 12 }
    component Complaint: Label { y: 456; width: parent.width; height: 56; centred: true; color: Theme.error }

    Item {
        objectName: "details"
        anchors.fill: parent

        Form {
            Caption { text: "Tên hiển thị" }
            Field { objectName: "username"; icon: "Icon/user"; readOnly: true; opacity: 0.7 }
            Caption { text: "Email" }
            Field { objectName: "email"; icon: "Icon/mail"; placeholder: "Chưa có email" }
            Caption { text: "Số CMND" }
            Field { objectName: "identityCard"; icon: "Icon/info"; placeholder: "Chưa có số CMND" }
            Caption { text: "Điện thoại" }
            Field { objectName: "phone"; icon: "Icon/phone"; placeholder: "Chưa có số điện thoại" }
            Caption { text: "Giới tính" }
            Row {
                spacing: 40

                Check { objectName: "genderNone"; exclusive: true; text: "Chưa chọn" }
                Check { objectName: "genderMale"; exclusive: true; text: "Nam" }
                Check { objectName: "genderFemale"; exclusive: true; text: "Nữ" }
            }
        }
        Complaint { objectName: "detailsError" }
        Button { objectName: "save"; anchors { right: parent.right; bottom: parent.bottom } width: 320; text: "Lưu"; kind: "gold" }
    }
    Item {
        objectName: "password"
        anchors.fill: parent
        visible: false

        Form {
            y: 20

            Caption { text: "Mật khẩu cũ" }
            Field { objectName: "oldPassword"; icon: "Icon/lock"; password: true }
            Caption { text: "Mật khẩu mới" }
            Field { objectName: "newPassword"; icon: "Icon/key"; password: true; placeholder: "Từ 6 đến 20 ký tự" }
            Caption { text: "Nhập lại" }
            Field { objectName: "confirmation"; icon: "Icon/key"; password: true }
        }
        Complaint {
            property bool good: false

            objectName: "passwordError"
            x: 250; y: 300
            width: 860
            color: good ? Theme.good : Theme.error
        }
        Button { objectName: "cancelPassword"; x: 370; y: 372; width: 300; text: "Hủy" }
        Button { objectName: "updatePassword"; x: 690; y: 372; width: 300; text: "Cập nhật"; kind: "gold" }
    }
    Row {
        anchors.bottom: parent.bottom
        spacing: 20

        Button { objectName: "logOut"; width: 300; text: "Đăng xuất"; icon: "Icon/logout"; kind: "red" }
        Button { objectName: "changePassword"; width: 340; text: "Đổi mật khẩu"; icon: "Icon/key" }
    }
}

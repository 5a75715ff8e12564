import QtQuick

// A legal text. Link "0" opens the terms, "1" the privacy policy and "3" the help on deleting an account.
Paragraph {
    readonly property string behaviour: "UITextLinkOpener"
}

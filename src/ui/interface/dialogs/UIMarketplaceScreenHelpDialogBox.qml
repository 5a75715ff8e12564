import QtQuick

HelpPage {
    titleId: "KVO_Help_117"

    HelpSection { icon: "search"; textId: "KVO_Help_118" }
    HelpSection { icon: "gavel"; textId: "KVO_Help_119" }
    HelpSection { icon: "account_balance_wallet"; textId: "KVO_Help_120" }
}

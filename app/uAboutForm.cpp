/*
 * Builds the fixed-size About dialog by hand: the program icon, a short description, a blue web
 * address that opens in the desktop's browser when clicked, and a default Ok button that accepts
 * the dialog.
 */
#include "uAboutForm.h"

#include "uFormWidgets.h"
#include "uIcons.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("About"));
    // Removes the title bar's context-help button.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Each child below is placed with absolute geometry inside this 363×153 box, so changing the
    // size means moving them as well.
    setFixedSize(363, 153);

    imgAbout = new QLabel(this);
    imgAbout->setObjectName(QStringLiteral("imgAbout"));
    imgAbout->setGeometry(12, 12, 64, 64);
    imgAbout->setPixmap(ProgramPixmap(64));

    stText = new QLabel(QStringLiteral("Vantrel is efficient to generate barcodes \n"
                                       "comprises of linear and 2 dimensional symbologies"),
                        this);
    stText->setObjectName(QStringLiteral("stText"));
    stText->setGeometry(84, 14, 267, 39);
    stText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    stText->setWordWrap(true); // the desktop's font may be wider than the fixed box

    lblSite = new TLinkLabel(QString::fromLatin1(kWebSite), this);
    lblSite->setObjectName(QStringLiteral("lblSite"));
    QPalette blue = lblSite->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    lblSite->setPalette(blue);
    lblSite->setGeometry(12, 86, 200, 16);
    connect(lblSite, &TLinkLabel::clicked, this,
            [] { QDesktopServices::openUrl(QUrl(QString::fromLatin1(kWebSite))); });

    btnOk = new QPushButton(QStringLiteral("Ok"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    // The position is derived from the dialog size: 363 − 87 = 276 across and 153 − 35 = 118 down.
    // This leaves 12 px to the right of the 75 px button and 10 px below its 25 px height.
    btnOk->setGeometry(363 - 87, 153 - 35, 75, 25);
    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
}

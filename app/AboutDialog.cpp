#include "AboutDialog.h"

#include "Widgets.h"
#include "Icons.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

// Layouts place the controls at their planned positions; the planned sizes are minimums, so that a larger
// desktop font gets the room it needs instead of being clipped.
AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("About"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    imgAbout = new QLabel(this);
    imgAbout->setObjectName(QStringLiteral("imgAbout"));
    imgAbout->setFixedSize(64, 64);
    imgAbout->setPixmap(ProgramPixmap(64));

    stText = new QLabel(QStringLiteral("Vantrel is efficient to generate barcodes \n"
                                       "comprises of linear and 2 dimensional symbologies"),
                        this);
    stText->setObjectName(QStringLiteral("stText"));
    stText->setMinimumSize(267, 39);
    stText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    stText->setContentsMargins(0, 2, 0, 0);

    lblSite = new LinkLabel(QString::fromLatin1(kWebSite), this);
    lblSite->setObjectName(QStringLiteral("lblSite"));
    QPalette blue = lblSite->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    lblSite->setPalette(blue);
    lblSite->setMinimumSize(200, 16);
    connect(lblSite, &LinkLabel::clicked, this,
            [] { QDesktopServices::openUrl(QUrl(QString::fromLatin1(kWebSite))); });

    btnOk = new QPushButton(QStringLiteral("Ok"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setMinimumSize(75, 25);
    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(12, 12, 12, 10);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(10);
    grid->addWidget(imgAbout, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(stText, 0, 1);
    grid->addWidget(lblSite, 1, 0, 1, 2, Qt::AlignLeft);
    grid->setRowStretch(2, 1);
    grid->addWidget(btnOk, 3, 1, Qt::AlignRight);
    grid->setColumnStretch(1, 1);
    setFixedSize(grid->totalSizeHint().expandedTo(QSize(363, 153)));
}

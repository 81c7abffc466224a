#include "app/AboutDialog.h"

#include "app/Icons.h"
#include "app/LinkLabel.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

namespace vantrel {

// Layouts place the controls at their planned positions; the planned sizes are minimums, so that a larger
// desktop font gets the room it needs instead of being clipped.
AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("About"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_iconLabel = new QLabel(this);
    m_iconLabel->setObjectName(QStringLiteral("iconLabel"));
    m_iconLabel->setFixedSize(64, 64);
    m_iconLabel->setPixmap(programPixmap(64));

    m_descriptionLabel = new QLabel(tr("Vantrel is efficient to generate barcodes \n"
                                       "comprises of linear and 2 dimensional symbologies"),
                                    this);
    m_descriptionLabel->setObjectName(QStringLiteral("descriptionLabel"));
    m_descriptionLabel->setMinimumSize(267, 39);
    m_descriptionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_descriptionLabel->setContentsMargins(0, 2, 0, 0);

    m_siteLink = new LinkLabel(QString::fromLatin1(kWebSite), this);
    m_siteLink->setObjectName(QStringLiteral("siteLink"));
    QPalette blue = m_siteLink->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    m_siteLink->setPalette(blue);
    m_siteLink->setMinimumSize(200, 16);
    connect(m_siteLink, &LinkLabel::clicked, this,
            [] { QDesktopServices::openUrl(QUrl(QString::fromLatin1(kWebSite))); });

    m_okButton = new QPushButton(tr("Ok"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setMinimumSize(75, 25);
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(12, 12, 12, 10);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(10);
    grid->addWidget(m_iconLabel, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(m_descriptionLabel, 0, 1);
    grid->addWidget(m_siteLink, 1, 0, 1, 2, Qt::AlignLeft);
    grid->setRowStretch(2, 1);
    grid->addWidget(m_okButton, 3, 1, Qt::AlignRight);
    grid->setColumnStretch(1, 1);
    setFixedSize(grid->totalSizeHint().expandedTo(QSize(363, 153)));
}

} // namespace vantrel

#include "app/InputPanel.h"

#include "app/LinkLabel.h"
#include "app/PanelParts.h"

#include <QAction>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace vantrel {

InputPanel::InputPanel(std::span<QAction* const> dataListActions, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("inputPanel"));
    auto* group = captionBox(tr("Input Data"), true, this);
    (new QVBoxLayout(this))->addWidget(group);
    layout()->setContentsMargins(4, 2, 4, 2);

    m_inputTabs = new QTabWidget(group);
    m_inputTabs->setObjectName(QStringLiteral("inputTabs"));
    (new QVBoxLayout(group))->addWidget(m_inputTabs);
    group->layout()->setContentsMargins(4, 4, 4, 4);
    m_inputTabs->addTab(buildDataPage(), tr("Data"));
    m_inputTabs->addTab(buildDataListPage(dataListActions), tr("Data List"));
}

QWidget* InputPanel::buildDataPage() {
    QWidget* dataPage = namedPanel("dataPage");
    m_inputRow = namedPanel("inputRow", dataPage);
    m_inputRow->setFixedHeight(82);
    m_editorHost = namedPanel("inputHost", m_inputRow);
    QWidget* inputButtons = namedPanel("inputButtons", m_inputRow);
    inputButtons->setFixedWidth(97);
    auto* toListButton = new QPushButton(tr("To List"), inputButtons);
    toListButton->setObjectName(QStringLiteral("toListButton"));
    toListButton->setToolTip(tr("Add input to data list."));
    m_loadButton = new QPushButton(tr("Load"), inputButtons);
    m_loadButton->setObjectName(QStringLiteral("loadButton"));
    m_loadButton->setToolTip(tr("Load data from file."));
    m_loadButton->setVisible(false);
    auto* buttons = new QVBoxLayout(inputButtons);
    buttons->setContentsMargins(8, 3, 4, 0);
    buttons->addWidget(toListButton);
    buttons->addWidget(m_loadButton);
    buttons->addStretch(1);
    auto* top = new QHBoxLayout(m_inputRow);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    top->addWidget(m_editorHost, 1);
    top->addWidget(inputButtons);

    QWidget* symbologyTexts = namedPanel("symbologyTexts", dataPage);
    m_charsetLabel = new QLabel(symbologyTexts);
    m_charsetLabel->setObjectName(QStringLiteral("charsetLabel"));
    m_charsetLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* exampleLink = new LinkLabel(tr("Example:"), symbologyTexts);
    exampleLink->setObjectName(QStringLiteral("exampleLink"));
    m_exampleLabel = new QLabel(symbologyTexts);
    m_exampleLabel->setObjectName(QStringLiteral("exampleLabel"));
    for (QLabel* label : {m_charsetLabel, m_exampleLabel}) {
        label->setForegroundRole(QPalette::Highlight);
        // A line high also while empty, so that the panel's least height does not wait for the texts.
        label->setMinimumHeight(label->fontMetrics().height());
    }
    QPalette navy = exampleLink->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 0x80));
    exampleLink->setPalette(navy);
    auto* texts = new QGridLayout(symbologyTexts);
    texts->setContentsMargins(8, 4, 4, 4);
    texts->addWidget(new QLabel(tr("Charset:"), symbologyTexts), 0, 0);
    texts->addWidget(m_charsetLabel, 0, 1);
    texts->addWidget(exampleLink, 1, 0);
    texts->addWidget(m_exampleLabel, 1, 1);
    texts->setColumnStretch(1, 1);

    auto* page = new QVBoxLayout(dataPage);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(m_inputRow);
    page->addWidget(symbologyTexts);
    page->addStretch(1);

    connect(toListButton, &QPushButton::clicked, this, &InputPanel::toListClicked);
    connect(m_loadButton, &QPushButton::clicked, this, &InputPanel::loadClicked);
    connect(exampleLink, &LinkLabel::clicked, this, &InputPanel::exampleClicked);
    return dataPage;
}

QWidget* InputPanel::buildDataListPage(std::span<QAction* const> actions) {
    QWidget* dataListPage = namedPanel("dataListPage");
    auto* toolBar = new QToolBar(dataListPage);
    toolBar->setObjectName(QStringLiteral("dataListToolBar"));
    toolBar->setIconSize(QSize(16, 16));
    // The buttons tests and screenshots find by name, after their actions.
    const std::pair<const char*, const char*> named[] = {{"addCodeAction", "addCodeToolButton"},
                                                         {"deleteCodeAction", "deleteCodeToolButton"},
                                                         {"addSequenceAction", "addSequenceToolButton"}};
    for (QAction* action : actions) {
        if (!action) {
            toolBar->addSeparator();
            continue;
        }
        toolBar->addAction(action);
        for (const auto& [actionName, buttonName] : named)
            if (action->objectName() == QLatin1String(actionName))
                toolBar->widgetForAction(action)->setObjectName(QString::fromLatin1(buttonName));
    }

    m_dataListView = new QTableView(dataListPage);
    m_dataListView->setObjectName(QStringLiteral("dataListView"));
    m_dataListView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_dataListView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_dataListView->verticalHeader()->hide();
    auto* layout = new QVBoxLayout(dataListPage);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    layout->addWidget(m_dataListView, 1);
    return dataListPage;
}

void InputPanel::fitEditor(int editorHeight) {
    m_inputRow->setFixedHeight(editorHeight + 12);
}

void InputPanel::setLoadVisible(bool visible) {
    m_loadButton->setVisible(visible);
}

void InputPanel::showSymbologyTexts(const QString& charset, const QString& example) {
    // The catalogue keeps the charset in English; its words are translated where the window shows them.
    m_charsetLabel->setText(
        QCoreApplication::translate("SymbologyCatalogue", charset.toLatin1().constData()));
    m_exampleLabel->setText(example);
}

QString InputPanel::charsetText() const {
    return m_charsetLabel->text();
}

QString InputPanel::exampleText() const {
    return m_exampleLabel->text();
}

void InputPanel::showDataListPage() {
    m_inputTabs->setCurrentIndex(1);
}

} // namespace vantrel

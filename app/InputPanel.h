#pragma once

#include <QWidget>

#include <span>

class QAction;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;

namespace vantrel {

class LinkLabel;

// The input under the preview: a "Data" page with the editor's place, "To List", "Load", the charset
// and the example, and a "Data List" page with the list's tool bar and view.
class InputPanel : public QWidget {
    Q_OBJECT
public:
    // `dataListActions` fill the data list's tool bar in their order; a null entry is a separator.
    explicit InputPanel(std::span<QAction* const> dataListActions, QWidget* parent = nullptr);

    // Where the input editor puts its control.
    QWidget* editorHost() const { return m_editorHost; }
    // The rows of the data list, for its controller to fill.
    QTableView* dataListView() const { return m_dataListView; }

    // Makes the editor's row as high as its control, `editorHeight`, and the margin around it.
    void fitEditor(int editorHeight);
    // "Load" is offered only where data can be loaded from a file.
    void setLoadVisible(bool visible);
    // The catalogue's `charset`, translated, and `example`; empty texts show empty lines.
    void showSymbologyTexts(const QString& charset, const QString& example);
    // The charset as shown, translated.
    QString charsetText() const;
    QString exampleText() const;
    void showDataListPage();

signals:
    void toListClicked();
    void loadClicked();
    void exampleClicked();

private:
    QWidget* buildDataPage();
    QWidget* buildDataListPage(std::span<QAction* const> actions);

    QTabWidget* m_inputTabs = nullptr;
    QWidget* m_inputRow = nullptr;
    QWidget* m_editorHost = nullptr;
    QPushButton* m_loadButton = nullptr;
    QLabel* m_charsetLabel = nullptr;
    QLabel* m_exampleLabel = nullptr;
    QTableView* m_dataListView = nullptr;
};

} // namespace vantrel

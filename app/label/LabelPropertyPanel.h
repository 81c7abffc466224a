#pragma once

#include "label/LabelDocument.h"

#include <QString>
#include <QWidget>

#include <vector>

class QDoubleSpinBox;
class QFormLayout;

namespace vantrel {

struct PropertyRow;
enum class PropertyEditor;

// The selected object's fields, one row each from one table: its place and size in mm and its kind's own
// fields. Another field is one more row in that table. Every edit emits objectEdited with the object as
// it now stands and the key of the field edited.
class LabelPropertyPanel : public QWidget {
    Q_OBJECT
public:
    explicit LabelPropertyPanel(QWidget* parent = nullptr);
    ~LabelPropertyPanel() override;

    // Shows `object`'s fields; none for null.
    void showObject(const LabelObject* object);

signals:
    void objectEdited(const LabelObject& object, const QString& field);

private:
    struct Editor {
        const PropertyRow* row;
        QWidget* widget;
    };

    void rebuild(const LabelObject& object);
    void refresh();
    void edit(const PropertyRow& row, const QVariant& value);
    QWidget* makeEditor(const PropertyRow& row);
    static QDoubleSpinBox* numberEditor(PropertyEditor kind);
    void chooseImage(const PropertyRow& row);

    QFormLayout* m_form;
    std::vector<Editor> m_editors;
    LabelObject m_object;
    bool m_hasObject = false;
    bool m_refreshing = false;
};

} // namespace vantrel

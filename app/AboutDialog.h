#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace vantrel {

class LinkLabel;

// The maker's web address, opened by "Visit Website" and by the About box's link.
inline constexpr const char* kWebSite = "https://vantrel.example";

// The About box: the program's icon, a short description, the web address and "Ok".
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

private:
    QLabel* m_iconLabel;
    QLabel* m_descriptionLabel;
    LinkLabel* m_siteLink;
    QPushButton* m_okButton;
};

} // namespace vantrel

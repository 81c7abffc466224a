#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class TLinkLabel;

// The maker's web address, opened by "Visit Website" and by the About box's link.
inline constexpr const char* kWebSite = "https://vantrel.example";

// The About box: the program's icon, a short description, the web address and "Ok".
class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* parent = nullptr);

private:
    QLabel* imgAbout;
    QLabel* stText;
    TLinkLabel* lblSite;
    QPushButton* btnOk;
};

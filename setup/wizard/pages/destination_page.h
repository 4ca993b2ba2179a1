// Page 7: the install folder on the custom path.
#pragma once

#include "install_wizard.h"

#include <QWizardPage>

class QLabel;
class QPushButton;

class DestinationPage : public QWizardPage {
    Q_OBJECT
public:
    explicit DestinationPage(QWidget* parent = nullptr);

    int nextId() const override { return FeaturesPageId; }
    QLabel* folderLabel() const { return folderLabel_; }

public slots:
    void fileButtonClicked();
    void defaultButtonClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
    void showFolder(const QString& folder);

    QString folder_;
    QLabel* prompt_ = nullptr;
    QLabel* folderLabel_ = nullptr;
    QPushButton* change_ = nullptr;
    QPushButton* default_ = nullptr;
};

// The folder chooser; the tests replace it to answer without a dialog.
using FolderChooser = QString (*)(QWidget* parent, const QString& caption);
extern FolderChooser chooseFolder;

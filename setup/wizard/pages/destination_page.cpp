/*
 * Lets the user pick the install folder on the custom path. Each change, whether from the dialog,
 * the default button or the constructor, goes through showFolder(), which keeps the label, folder_
 * and the shared destinationFolder equal. buildInstallArguments() later turns destinationFolder
 * into the TARGET word.
 */
#include "destination_page.h"

#include "wizard_state.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString defaultFolder()
{
    return qEnvironmentVariable("PROGRAMFILES") + "\\Orvenda\\Tarnwell";
}

QString askForFolder(QWidget* parent, const QString& caption)
{
    return QFileDialog::getExistingDirectory(parent, caption, "/home",
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

}  // namespace

// Called through this pointer, so a replacement must keep the contract that an empty string means
// no choice.
FolderChooser chooseFolder = askForFolder;

DestinationPage::DestinationPage(QWidget* parent) : QWizardPage(parent)
{
    prompt_ = new QLabel(this);
    folderLabel_ = new QLabel(this);
    folderLabel_->setWordWrap(true);
    change_ = new QPushButton(this);
    default_ = new QPushButton(this);
    connect(change_, &QPushButton::clicked, this, &DestinationPage::fileButtonClicked);
    connect(default_, &QPushButton::clicked, this, &DestinationPage::defaultButtonClicked);
    // Both texts and folder need the widgets, so these calls come after the widgets are created.
    // Showing the default here also fills destinationFolder for the complete path, where this page
    // is skipped.
    retranslateUi();
    showFolder(defaultFolder());

    auto* buttons = new QGridLayout;
    buttons->addWidget(change_, 0, 0);
    buttons->addWidget(default_, 0, 1);
    buttons->setColumnStretch(2, 1);
    buttons->setColumnStretch(3, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt_);
    layout->addSpacing(10);
    layout->addWidget(folderLabel_);
    layout->addSpacing(10);
    layout->addLayout(buttons);
    layout->addStretch();
}

void DestinationPage::fileButtonClicked()
{
    const QString answer = chooseFolder(this, tr("Select Folder"));
    // A cancelled dialog gives an empty string; the folder shown before then stays in force.
    if (answer.isEmpty()) return;
    // Qt answers with forward slashes, so on Windows D:/Tools becomes D:\Tools before it is shown
    // and sent to the engine.
    showFolder(QDir::toNativeSeparators(answer));
}

void DestinationPage::defaultButtonClicked()
{
    showFolder(defaultFolder());
}

void DestinationPage::showFolder(const QString& folder)
{
    folder_ = folder;
    folderLabel_->setText(folder_);
    destinationFolder = folder_;
}

void DestinationPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QWizardPage::changeEvent(event);
}

void DestinationPage::retranslateUi()
{
    setTitle(tr("Installation Location"));
    setSubTitle(tr("Select an installation folder."));
    prompt_->setText(tr("<html>Install Orvenda&reg; Tarnwell&reg; Tenvo to:</html>"));
    change_->setText(tr("&Change"));
    default_->setText(tr("&Default"));
}

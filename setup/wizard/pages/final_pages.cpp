#include "final_pages.h"

#include "engine_link.h"
#include "image_label.h"
#include "wizard_state.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWizard>

RebootPage::RebootPage(QWidget* parent) : QWizardPage(parent)
{
    heading_ = new QLabel(this);
    heading_->setWordWrap(true);
    text_ = new QLabel(this);
    text_->setWordWrap(true);
    yes_ = new QRadioButton(this);
    yes_->setChecked(true);
    no_ = new QRadioButton(this);
    note_ = new QLabel(this);
    note_->setWordWrap(true);
    closing_ = new QLabel(this);

    notice_ = new QMessageBox;
    notice_->setIcon(QMessageBox::Information);
    notice_->setStandardButtons(QMessageBox::NoButton);
    okButton_ = new QPushButton;
    notice_->addButton(okButton_, QMessageBox::AcceptRole);
    notice_->setWindowFlags(notice_->windowFlags() | Qt::MSWindowsFixedSizeDialogHint);
    retranslateUi();
    notice_->setWindowTitle(tr("Installation Successful"));

    auto* layout = new QVBoxLayout(this);
    layout->addSpacing(20);
    layout->addWidget(imageLabel(":/images/Tenvowatermark.png", this));
    for (QWidget* widget : std::initializer_list<QWidget*>{heading_, text_, yes_, no_, note_, closing_}) {
        layout->addSpacing(10);
        layout->addWidget(widget);
    }
    layout->addStretch();
}

RebootPage::~RebootPage()
{
    delete notice_;
}

void RebootPage::initializePage()
{
    if (offerReboot) notice_->show();
}

void RebootPage::setVisible(bool visible)
{
    QWizardPage::setVisible(visible);
    if (!wizard()) return;
    if (visible) wizard()->button(QWizard::BackButton)->setEnabled(false);
    wizard()->button(QWizard::CancelButton)->setEnabled(!visible);
}

bool RebootPage::validatePage()
{
    if (yes_->isChecked()) enginelink::requestRestart();
    return true;
}

void RebootPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        notice_->setWindowTitle(tr("Installation Success"));
    }
    QWizardPage::changeEvent(event);
}

void RebootPage::retranslateUi()
{
    heading_->setText(tr("<b>Installation Complete</b>"));
    text_->setText(
        tr("<html>Orvenda&reg; Tarnwell&reg; Tenvo has successfully installed. Before you can use the "
           "program, you must restart your computer.</html>"));
    yes_->setText(tr("&Yes, I want to restart my computer now."));
    no_->setText(tr("&No, I will restart my computer later."));
    note_->setText(tr("<b>(Please note: Backups will not run until the system has been restarted.)</b>"));
    closing_->setText(tr("Click Finish to complete setup."));
    notice_->setText(
        tr("Please immediately reboot your computer. Backups will not be performed until the system "
           "has been restarted."));
    okButton_->setText(tr("OK"));
}

ConclusionPage::ConclusionPage(QWidget* parent) : QWizardPage(parent)
{
    heading_ = new QLabel(this);
    heading_->setWordWrap(true);
    text_ = new QLabel(this);
    text_->setWordWrap(true);
    closing_ = new QLabel(this);
    retranslateUi();

    auto* layout = new QVBoxLayout(this);
    layout->addSpacing(20);
    layout->addWidget(imageLabel(":/images/Tenvowatermark.png", this));
    layout->addSpacing(50);
    layout->addWidget(heading_);
    layout->addWidget(text_);
    layout->addSpacing(10);
    layout->addWidget(closing_);
    layout->addStretch();
}

void ConclusionPage::initializePage()
{
    retranslateUi();
}

void ConclusionPage::setVisible(bool visible)
{
    QWizardPage::setVisible(visible);
    if (wizard()) wizard()->button(QWizard::CancelButton)->setEnabled(!visible);
}

void ConclusionPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        languageChanged_ = true;
        retranslateUi();
    }
    QWizardPage::changeEvent(event);
}

void ConclusionPage::retranslateUi()
{
    const int result = installResult;
    closing_->setText(tr("Click Finish to complete setup."));
    if (result != 0) {
        heading_->setText(tr("<b>Installation Incomplete</b>"));
        text_->setText(tr("<html>The installation of Orvenda&reg; Tarnwell&reg; Tenvo did not complete. Setup "
                          "ended with error code %1.</html>")
                           .arg(result));
        return;
    }
    heading_->setText(tr("<b>Installation Complete</b>"));
    text_->setText(!languageChanged_
                       ? tr("<html>Orvenda&reg; Tarnwell&reg; Tenvo has successfully installed.</html>")
                       : tr("<html>Orvenda&reg; Tarnwell&reg; Tenvo has successfully installed .</html>"));
}

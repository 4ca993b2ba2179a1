/*
 * Ends the wizard with one of two closing pages, neither of which has a successor. ProgressPage
 * sends a successful run that calls for a restart to RebootPage, which also opens a separate
 * notice window. Other runs end on ConclusionPage, as does an extract pass that was kept out by
 * another setup or user.
 */
#include "final_pages.h"

#include "image_label.h"
#include "wizard_state.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWizard>

RebootPage::RebootPage(QWidget* parent) : ClosingPage(Restart::Offered, parent)
{
    note_ = new QLabel(this);
    note_->setWordWrap(true);

    // The notice has no parent, so Qt does not delete it along with the page; the destructor must.
    notice_ = new QMessageBox;
    notice_->setIcon(QMessageBox::Information);
    // With no standard buttons, the box has just the button made below, whose text can follow the
    // wizard's language.
    notice_->setStandardButtons(QMessageBox::NoButton);
    okButton_ = new QPushButton;
    notice_->addButton(okButton_, QMessageBox::AcceptRole);
    notice_->setWindowFlags(notice_->windowFlags() | Qt::MSWindowsFixedSizeDialogHint);
    // The function writes to the note, the notice and its button, so all three must exist before
    // it is handed over.
    translateWith([this] {
        heading()->setText(tr("<b>Installation Complete</b>"));
        textLabel()->setText(
            tr("<html>Orvenda&reg; Tarnwell&reg; Tenvo has successfully installed. Before you can use the "
               "program, you must restart your computer.</html>"));
        setRestartTexts(tr("&Yes, I want to restart my computer now."), tr("&No, I will restart my computer later."));
        note_->setText(tr("<b>(Please note: Backups will not run until the system has been restarted.)</b>"));
        closing()->setText(tr("Click Finish to complete setup."));
        notice_->setText(
            tr("Please immediately reboot your computer. Backups will not be performed until the system "
               "has been restarted."));
        okButton_->setText(tr("OK"));
        notice_->setWindowTitle(!languageChanged() ? tr("Installation Successful") : tr("Installation Success"));
    });
    layOutEvenly(":/images/Tenvowatermark.png", note_);
}

RebootPage::~RebootPage()
{
    delete notice_;
}

void RebootPage::initializePage()
{
    ClosingPage::initializePage();
    // show() does not block, so the page comes up together with the notice. ProgressPage routes
    // here just when offerReboot is true.
    if (offerReboot) notice_->show();
}

void RebootPage::setVisible(bool visible)
{
    ClosingPage::setVisible(visible);
    // The engine run is already over, so stepping back is turned off while this page is visible.
    if (visible && wizard()) wizard()->button(QWizard::BackButton)->setEnabled(false);
}

ConclusionPage::ConclusionPage(QWidget* parent) : ClosingPage(Restart::NotOffered, parent)
{
    translateWith([this] {
        closing()->setText(tr("Click Finish to complete setup."));
        // Both outcomes' texts are handed over together, since the page is built before any engine
        // run and cannot know the result yet.
        showOutcome(tr("<b>Installation Complete</b>"),
                    !languageChanged()
                        ? tr("<html>Orvenda&reg; Tarnwell&reg; Tenvo has successfully installed.</html>")
                        : tr("<html>Orvenda&reg; Tarnwell&reg; Tenvo has successfully installed .</html>"),
                    tr("<b>Installation Incomplete</b>"),
                    tr("<html>The installation of Orvenda&reg; Tarnwell&reg; Tenvo did not complete. Setup "
                       "ended with error code %1.</html>"));
    });

    auto* layout = new QVBoxLayout(this);
    layout->addSpacing(20);
    layout->addWidget(imageLabel(":/images/Tenvowatermark.png", this));
    layout->addSpacing(50);
    layout->addWidget(heading());
    layout->addWidget(textLabel());
    layout->addSpacing(10);
    layout->addWidget(closing());
    layout->addStretch();
}

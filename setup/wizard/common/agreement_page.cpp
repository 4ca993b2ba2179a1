#include "agreement_page.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QTextEdit>
#include <QTextStream>
#include <QVBoxLayout>
#include <QWizard>

AgreementPage::AgreementPage(bool withExplanation, QWidget* parent) : TranslatedPage(parent)
{
    auto* layout = new QVBoxLayout(this);
    if (withExplanation) {
        explanation_ = new QLabel(this);
        explanation_->setWordWrap(true);
        layout->addWidget(explanation_);
    }
    view_ = new QTextEdit(this);
    view_->setReadOnly(true);
    accept_ = new QRadioButton(this);
    decline_ = new QRadioButton(this);
    decline_->setChecked(true);
    layout->addWidget(view_);
    layout->addWidget(accept_);
    layout->addWidget(decline_);
}

void AgreementPage::setVisible(bool visible)
{
    QWizardPage::setVisible(visible);
    QWizard* owner = wizard();
    if (!owner) return;
    if (visible) {
        owner->setButtonText(QWizard::CustomButton1, printText());
        owner->setOption(QWizard::HaveCustomButton1, true);
        disconnect(printConnection_);
        printConnection_ = connect(owner, &QWizard::customButtonClicked, this, &AgreementPage::printButtonClicked);
    } else {
        owner->setOption(QWizard::HaveCustomButton1, false);
        disconnect(printConnection_);
    }
}

namespace {

bool runPrintDialog(QPrinter& printer, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace

PrintDialogRunner askToPrint = runPrintDialog;

void AgreementPage::printButtonClicked()
{
    QPrinter printer(QPrinter::ScreenResolution);
    if (askToPrint(printer, this)) view_->document()->print(&printer);
}

void AgreementPage::showFile(const QString& path, bool asHtml)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return;
    QTextStream stream(&file);
    const QString text = stream.readAll();
    if (asHtml) {
        view_->setHtml(text);
    } else {
        view_->setText(text);
    }
}

void setDiagnosticAgreementTexts(AgreementPage& page)
{
    page.setTitle(QCoreApplication::translate("KQDiagEULAPage", "KQDiagnostic License Agreement"));
    page.setSubTitle(QCoreApplication::translate("KQDiagEULAPage", "Please read the following license agreement."));
    page.explanationLabel()->setText(QCoreApplication::translate(
        "KQDiagEULAPage",
        "Installation of the KQDiagnostic Tool requires acceptance of this additional license agreement.\n"
        "Please read and accept the license agreement, or deselect KQDiagnostic installation."));
    page.acceptButton()->setText(
        QCoreApplication::translate("KQDiagEULAPage", "I &accept the terms of the license agreement."));
    page.declineButton()->setText(
        QCoreApplication::translate("KQDiagEULAPage", "I &do not accept the terms of the license agreement."));
}

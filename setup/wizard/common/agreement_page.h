// The common frame of every agreement page: an optional explanation, the agreement text, an accept
// and a decline button, and a "&Print" button on the wizard while the page is shown.
#pragma once

#include "translated.h"

class QLabel;
class QPrinter;
class QRadioButton;
class QTextEdit;

// Shows the print dialog for a printer; true when the user chose to print. Replaceable so that the
// tests can print to a file where no printer is installed.
using PrintDialogRunner = bool (*)(QPrinter& printer, QWidget* parent);
extern PrintDialogRunner askToPrint;

class AgreementPage : public TranslatedPage {
    Q_OBJECT
public:
    explicit AgreementPage(bool withExplanation, QWidget* parent = nullptr);

    QTextEdit* agreementView() const { return view_; }
    QRadioButton* acceptButton() const { return accept_; }
    QRadioButton* declineButton() const { return decline_; }
    QLabel* explanationLabel() const { return explanation_; }

    void setVisible(bool visible) override;

public slots:
    void printButtonClicked();

protected:
    // The text of the wizard's print button, in the page's own translation context.
    virtual QString printText() const = 0;
    // Reads a whole file into the view; leaves the view as it was when the file doesn't open.
    void showFile(const QString& path, bool asHtml);

private:
    QLabel* explanation_ = nullptr;
    QTextEdit* view_ = nullptr;
    QRadioButton* accept_ = nullptr;
    QRadioButton* decline_ = nullptr;
    QMetaObject::Connection printConnection_;
};

// The texts of the diagnostic tool's agreement page, which both wizards show, in the translation
// context of that page, KQDiagEULAPage.
void setDiagnosticAgreementTexts(AgreementPage& page);

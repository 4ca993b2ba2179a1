/*
 * Builds the two welcome pages and, for an upgrade, turns what is already installed into the
 * wizard's shared state. Entering the upgrade page looks up the installed product's registry key
 * and compares its version with this program's. A newer one brings up a notice and closes the
 * wizard. The page also takes over the installed folder and lists absent features in
 * omittedFeatures, which later become OMIT= arguments. The folder has to be read first, because
 * the file checks look inside it.
 */
#include "welcome_pages.h"

#include "engine_link.h"
#include "image_label.h"
#include "wizard_state.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWizard>

#include <optional>

namespace {

const QString kUninstallRoot = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

// 3.52.100 is read as 3, 5, 2, 100 and 4.1.100 as 4, 1, 0, 100. Fewer than three parts give nothing.
std::optional<QStringList> normalisedVersion(const QString& displayVersion)
{
    QStringList parts = displayVersion.split('.', Qt::KeepEmptyParts);
    if (parts.size() < 3) return std::nullopt;
    if (parts.size() < 4) {
        // The build moves to the fourth place before the third is overwritten, and the third is
        // cut from the second before that is shortened: 7.21.100 becomes 7, 21, 100, 100, then 7,
        // 21, 1, 100, then 7, 2, 1, 100.
        parts.append(parts.at(2));
        if (parts.at(1).size() >= 2) {
            parts[2] = parts.at(1).right(1);
            parts[1] = parts.at(1).left(1);
        } else {
            parts[2] = "0";
        }
    }
    return parts;
}

int number(const QStringList& parts, int index)
{
    // A missing part and one that is no number both count as 0, so x.y.z.w compares as 0.0.0.0.
    return index < parts.size() ? parts.at(index).toInt() : 0;
}

// The upgrade page is initialised again after Back and Next, and would otherwise list each word a
// second time.
void addOnce(const QString& word)
{
    if (!omittedFeatures->contains(word)) omittedFeatures->append(word);
}

}  // namespace

bool installedVersionIsNewer(const QString& displayVersion, const QStringList& ownParts)
{
    const std::optional<QStringList> installed = normalisedVersion(displayVersion);
    if (!installed) return false;
    for (int index = 0; index < 4; ++index) {
        const int theirs = number(*installed, index);
        const int ours = number(ownParts, index);
        if (theirs != ours) return theirs > ours;
    }
    return false;
}

WelcomePage::WelcomePage(QWidget* parent) : QWizardPage(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addSpacing(20);
    layout->addWidget(imageLabel(":/images/Tenvowatermark.png", this));
    layout->addSpacing(50);
    heading_ = new QLabel(this);
    heading_->setWordWrap(true);
    heading_->setAlignment(Qt::AlignVCenter);
    layout->addWidget(heading_);
    layout->addSpacing(10);
    text_ = new QLabel(this);
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignVCenter);
    layout->addWidget(text_);
    layout->addStretch();
    // A commit page shows the Commit button in place of Next, and Qt allows no way back to it once
    // that is pressed.
    setCommitPage(true);
}

void WelcomePage::setVisible(bool visible)
{
    QWizardPage::setVisible(visible);
    // The text is set for the whole wizard and not for this page, so it is set again at each
    // showing. A page outside a wizard has no button to name.
    if (visible && wizard()) wizard()->setButtonText(QWizard::CommitButton, commitText());
}

IntroPage::IntroPage(QWidget* parent) : WelcomePage(parent)
{
    retranslateUi();
}

void IntroPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    WelcomePage::changeEvent(event);
}

void IntroPage::retranslateUi()
{
    heading()->setText(tr("<b>Welcome to the installation wizard for Orvenda&reg; Tarnwell&reg; Tenvo.</b>"));
    text()->setText(
        tr("<html>This wizard installs Tarnwell&reg; Tenvo on your computer. To continue, click Next.</html>"));
}

UpgradePage::UpgradePage(QWidget* parent) : WelcomePage(parent)
{
    // The notice has no parent, so it can stay open after the wizard has closed, and the
    // destructor has to delete it.
    notice_ = new QMessageBox;
    notice_->setIcon(QMessageBox::Information);
    notice_->setStandardButtons(QMessageBox::NoButton);
    okButton_ = new QPushButton;
    // Comes last because it also writes the texts of the notice and its button.
    retranslateUi();
}

// The button belongs to the notice once it was shown; deleting it first takes it out of the notice.
UpgradePage::~UpgradePage()
{
    delete okButton_;
    delete notice_;
}

void UpgradePage::initializePage()
{
    const QString key = kUninstallRoot + enginelink::findInstalledProduct();
    // A missing value becomes an empty string, which counts as not newer and gives major version 0
    // below.
    const QString displayVersion = enginelink::readMachineString(key, "DisplayVersion").value_or(QString());
    if (installedVersionIsNewer(displayVersion, versionParts)) {
        notice_->addButton(okButton_, QMessageBox::AcceptRole);
        // show() doesn't wait for an answer, so the wizard closes while the notice stays on the
        // screen.
        notice_->show();
        if (wizard()) wizard()->close();
    }
    // Without the value the destination folder keeps what it held before.
    if (std::optional<QString> folder = enginelink::readMachineString(key, "InstallLocation")) {
        destinationFolder = *folder;
    }
    const int major = displayVersion.section('.', 0, 0).toInt();
    const auto missingFile = [](const char* name) { return !QFileInfo::exists(destinationFolder + name); };
    if (!QFileInfo(destinationFolder).isDir()) addOnce("Console");
    if (missingFile("\\TarnwellSvc.exe")) addOnce("Agent");
    if (!enginelink::machineKeyOpens("SYSTEM\\CurrentControlSet\\Services\\orvvsm")) addOnce("Snapshot");
    if (!enginelink::machineKeyOpens("SYSTEM\\CurrentControlSet\\Services\\zrmount")) addOnce("Mount");
    // Looked for only from major version 5 on, and the next one from 4 on: for 4.1.100 a missing
    // Ambermoor.exe is noted but a missing Quillmark.exe is not.
    if (major > 4 && missingFile("\\Quillmark.exe")) addOnce("Quillmark");
    if (major > 3 && missingFile("\\Ambermoor.exe")) addOnce("Ambermoor");
    if (missingFile("\\Glasswick.exe")) addOnce("Glasswick");
}

void UpgradePage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    WelcomePage::changeEvent(event);
}

void UpgradePage::retranslateUi()
{
    heading()->setText(tr("<b>Welcome to the upgrade wizard for Orvenda&reg; Tarnwell&reg; Tenvo</b>"));
    text()->setText(
        tr("<html>This wizard upgrades your Tarnwell&reg; Tenvo installation. To continue, click Next.</html>"));
    notice_->setWindowTitle(tr("Newer Version Installed"));
    notice_->setText(
        tr("<html>The wizard has detected an installed version of Orvenda&reg; Tarnwell&reg; Tenvo that is newer "
           "than this version. Setup will abort. If a downgrade to this previous version is desired, uninstall "
           "the existing version and then restart the wizard.</html>"));
    okButton_->setText(tr("OK"));
}

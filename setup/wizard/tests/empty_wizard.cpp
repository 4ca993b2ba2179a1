// The benchmark's yardstick: an empty static Qt wizard with one page.
#include <QApplication>
#include <QWizard>
#include <QWizardPage>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWizard wizard;
    wizard.addPage(new QWizardPage);
    wizard.setWindowTitle("Empty Wizard");
    wizard.show();
    return application.exec();
}

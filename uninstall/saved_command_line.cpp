#include "saved_command_line.h"

#include "engine_link.h"

#include <QHash>

namespace {

const QString kProductKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tarnwell";
// The longest line that the setup program saves, and its terminator.
constexpr int kInstallStringCapacity = 1024 + 1;

}  // namespace

QString readInstallString()
{
    return enginelink::readMachineString(kProductKey, "InstallString", kInstallStringCapacity).value_or(QString());
}

QStringList splitInstallString(const QString& saved)
{
    QString text = saved;
    text.chop(2);
    QStringList words = text.split("' '", Qt::KeepEmptyParts);
    if (words.first().startsWith('\'')) words.first().remove(0, 1);
    return words;
}

// Option names are matched whole, so that a folder such as "C:\Language Tools" is never taken for one.
bool isOption(const QString& word, const char* name)
{
    return word.section('=', 0, 0).compare(QLatin1String(name), Qt::CaseInsensitive) == 0 && word.contains('=');
}

QString catalogueCodeOf(const QString& engineLanguage)
{
    static const QHash<QString, QString> codes = {
        {"cs", "cs_CZ"}, {"de", "de_DE"}, {"en", "en_US"},    {"es", "es_ES"},    {"fr", "fr_FR"},
        {"it", "it_IT"}, {"pl", "pl_PL"}, {"pt-BR", "pt_BR"}, {"pt-PT", "pt_PT"}, {"tr", "tr_TR"},
        {"ja", "ja_JP"}, {"ko", "ko_KR"}, {"zh-CN", "zh_CN"}, {"zh-TW", "zh_TW"},
    };
    return codes.value(engineLanguage, "en_US");
}

bool savedCommandUsable(const QStringList& saved)
{
    return saved.size() >= 2 && !saved.first().isEmpty() &&
           saved.at(1).compare(QLatin1String("Install"), Qt::CaseInsensitive) == 0;
}

QStringList maintenanceArguments(const QString& mode, const QStringList& saved, const QStringList& omitted,
                                 bool diagnostics, bool windows2000)
{
    if (mode == "Uninstall") return {"ORV-Tarnwell-Setup.exe", "Uninstall"};
    const bool modify = mode == "Modify";
    QStringList words;
    for (const QString& word : saved) {
        // A saved restart request must not make a repair restart the machine by itself.
        if (isOption(word, "POWER") || isOption(word, "RESTART")) continue;
        if (modify && (isOption(word, "OMIT") || isOption(word, "ADD"))) continue;
        words << word;
    }
    if (modify) {
        for (const QString& entry : omitted) words << "OMIT=" + entry;
    }
    words << "OMIT=UNINSTALLER";
    if (modify && diagnostics) words << "ADD=DIAGNOSTICS";
    if (windows2000)
        words << "OMIT=GLASSWICK"
              << "OMIT=QUILLMARK";
    return words;
}

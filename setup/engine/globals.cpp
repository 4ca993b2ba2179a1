#include "globals.h"

QStringList* installArguments = new QStringList;
QStringList* omittedFeatures = new QStringList;
int installResult = 0;
bool lockHeldByOtherUser = false;
QStringList versionParts;
QString maintenanceMode;

int installArgumentCount()
{
    return installArguments->size();
}

wchar_t** installArgumentVector()
{
    const int count = installArgumentCount();
    wchar_t** vector = new wchar_t*[size_t(count) + 1];
    for (int i = 0; i < count; ++i) {
        const std::wstring word = installArguments->at(i).toStdWString();
        vector[i] = new wchar_t[word.size() + 1];
        word.copy(vector[i], word.size());
        vector[i][word.size()] = L'\0';
    }
    vector[count] = nullptr;
    return vector;
}

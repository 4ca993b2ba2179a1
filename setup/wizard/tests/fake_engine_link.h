// The engine link of the wizard tests: it answers from tables that a test fills and records every
// engine run, restart request and diagnostic start that the pages make.
#pragma once

#include "engine_link.h"
#include "globals.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>

namespace fakeengine {

struct Run {
    QStringList arguments;
    QString mode;
};

extern QString installed;
extern QStringList productKeys;
extern QHash<QString, QString> machineValues;  // "key|name" to value
extern QSet<QString> machineKeys;
extern enginelink::WindowsVersion version;
extern bool wow64;
extern int redirectionOff;  // how often redirection was switched off and not yet back on
extern QList<Run> runs;
extern QList<int> results;  // the result of each run in turn; 0 once they are used up
// Whether each run in turn was refused by another user's lock (lockHeldByOtherUser); false once they
// are used up.
extern QList<bool> otherUserLocks;
extern int restarts;
extern int diagnosticStarts;
extern bool holdRuns;  // runs wait until release() is called

void release();
void reset();

}  // namespace fakeengine

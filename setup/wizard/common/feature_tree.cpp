#include "feature_tree.h"

#include "engine_link.h"
#include "wizard_state.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QSignalBlocker>

#include <vector>

namespace {

struct FeatureRule {
    Feature feature;
    const char* word;  // empty for the diagnostic item, which drives diagnosticsSelected instead
    const char* text;
    Feature parent;  // the feature itself for a top-level item
    bool expanded;
    bool onWindows2000;
    std::vector<Feature> untickAlso;
    std::vector<Feature> tickAlso;
};

// In creation order. The untick and tick lists are applied in the order given.
const std::vector<FeatureRule>& rules()
{
    using F = Feature;
    static const std::vector<FeatureRule> table = {
        {F::Console,
         "Console",
         QT_TRANSLATE_NOOP("FeaturesPage", "Management Console"),
         F::Console,
         false,
         true,
         {},
         {}},
        {F::Agent,
         "Agent",
         QT_TRANSLATE_NOOP("FeaturesPage", "Backup Agent"),
         F::Agent,
         true,
         true,
         {F::Snapshot, F::Quillmark},
         {}},
        {F::Snapshot,
         "Snapshot",
         QT_TRANSLATE_NOOP("FeaturesPage", "SnapShot Driver"),
         F::Agent,
         false,
         true,
         {},
         {F::Agent}},
        {F::Mount,
         "Mount",
         QT_TRANSLATE_NOOP("FeaturesPage", "Mount Services"),
         F::Mount,
         true,
         true,
         {F::Ambermoor, F::Glasswick, F::Quillmark},
         {}},
        {F::Glasswick,
         "Glasswick",
         QT_TRANSLATE_NOOP("FeaturesPage", "Glasswick"),
         F::Mount,
         false,
         false,
         {},
         {F::Mount}},
        {F::Ambermoor,
         "Ambermoor",
         QT_TRANSLATE_NOOP("FeaturesPage", "Ambermoor"),
         F::Mount,
         false,
         true,
         {},
         {F::Mount}},
        {F::Quillmark,
         "Quillmark",
         QT_TRANSLATE_NOOP("FeaturesPage", "Quillmark"),
         F::Quillmark,
         false,
         false,
         {},
         {F::Mount, F::Agent}},
        {F::Diagnostic, "", QT_TRANSLATE_NOOP("FeaturesPage", "KQDiagnostic Tool"), F::Diagnostic, false, true, {}, {}},
    };
    return table;
}

int indexOf(Feature feature)
{
    return static_cast<int>(feature);
}

}  // namespace

FeatureTree::FeatureTree(QWidget* parent) : QTreeWidget(parent)
{
    setColumnCount(1);
    header()->hide();
    const bool windows2000 = isWindows2000();
    for (const FeatureRule& rule : rules()) {
        if (windows2000 && !rule.onWindows2000) continue;
        QTreeWidgetItem* item = nullptr;
        if (rule.parent == rule.feature) {
            item = new QTreeWidgetItem(this);
        } else {
            item = new QTreeWidgetItem(items_[indexOf(rule.parent)]);
        }
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setText(0, QCoreApplication::translate("FeaturesPage", rule.text));
        if (rule.feature != Feature::Diagnostic) item->setCheckState(0, Qt::Checked);
        items_[indexOf(rule.feature)] = item;
    }
    for (const FeatureRule& rule : rules()) {
        if (rule.expanded && item(rule.feature)) item(rule.feature)->setExpanded(true);
    }
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* changed) { featureToggled(changed); });
}

QTreeWidgetItem* FeatureTree::item(Feature feature) const
{
    return items_[indexOf(feature)];
}

bool FeatureTree::isTicked(Feature feature) const
{
    const QTreeWidgetItem* found = item(feature);
    return found && found->checkState(0) == Qt::Checked;
}

void FeatureTree::setTicked(Feature feature, bool ticked)
{
    QTreeWidgetItem* found = item(feature);
    const Qt::CheckState state = ticked ? Qt::Checked : Qt::Unchecked;
    if (found && found->checkState(0) != state) found->setCheckState(0, state);
}

// A new text is no change of a check box: the handlers stay out of it, so that words put into
// omittedFeatures by other pages survive a language change that arrives late.
void FeatureTree::retranslate(bool includeDiagnostic)
{
    const QSignalBlocker quiet(this);
    for (const FeatureRule& rule : rules()) {
        if (rule.feature == Feature::Diagnostic && !includeDiagnostic) continue;
        if (QTreeWidgetItem* found = item(rule.feature)) {
            found->setText(0, QCoreApplication::translate("FeaturesPage", rule.text));
        }
    }
}

void FeatureTree::featureToggled(QTreeWidgetItem* changed)
{
    for (const FeatureRule& rule : rules()) {
        if (item(rule.feature) != changed) continue;
        const bool ticked = changed->checkState(0) == Qt::Checked;
        if (rule.feature == Feature::Diagnostic) {
            diagnosticsSelected = ticked;
            return;
        }
        if (!ticked) {
            omittedFeatures->append(rule.word);
            for (Feature other : rule.untickAlso) setTicked(other, false);
        } else {
            omittedFeatures->removeAll(rule.word);
            for (Feature other : rule.tickAlso) setTicked(other, true);
        }
        return;
    }
}

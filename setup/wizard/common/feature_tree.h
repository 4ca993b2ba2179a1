// The tree of installable features shared by both wizards. Unticking or ticking an item applies the
// dependency rules of the feature table and keeps omittedFeatures and diagnosticsSelected in step.
#pragma once

#include <QTreeWidget>

enum class Feature { Console, Agent, Snapshot, Mount, Glasswick, Ambermoor, Quillmark, Diagnostic };

class FeatureTree : public QTreeWidget {
    Q_OBJECT
public:
    explicit FeatureTree(QWidget* parent = nullptr);

    // Null for the items that don't exist on this Windows (Glasswick and Quillmark on Windows 2000).
    QTreeWidgetItem* item(Feature feature) const;
    bool isTicked(Feature feature) const;
    void setTicked(Feature feature, bool ticked);
    // Sets the item texts again in the FeaturesPage translation context.
    void retranslate(bool includeDiagnostic);

public slots:
    void featureToggled(QTreeWidgetItem* item);

private:
    QTreeWidgetItem* items_[8] = {};
};

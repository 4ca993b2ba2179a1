// The look that both wizards share: modern style, no context-help button, the product's logo and icon.
#pragma once

class QWizard;

void applyWizardLook(QWizard& wizard);

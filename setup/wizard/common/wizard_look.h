// The look that both wizards share: modern style, no context-help button, the product's logo and icon,
// and a window that grows to show each page whole.
#pragma once

class QWizard;

void applyWizardLook(QWizard& wizard);

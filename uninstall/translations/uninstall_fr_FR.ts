<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ConclusionPage</name>
    <message>
        <source>&amp;Yes, I want to restart my computer now.</source>
        <translation>&amp;Oui, je veux redémarrer mon ordinateur maintenant.</translation>
    </message>
    <message>
        <source>&amp;No, I will restart my computer later.</source>
        <translation>&amp;Non, je redémarrerai mon ordinateur plus tard.</translation>
    </message>
    <message>
        <source>Click Finish to exit.</source>
        <translation>Cliquez sur Terminer pour quitter.</translation>
    </message>
    <message>
        <source>Click Finish to exit wizard.</source>
        <translation>Cliquez sur Terminer pour quitter l'assistant.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Operation Incomplete&lt;/b&gt;</source>
        <translation>&lt;b&gt;Opération inachevée&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;The requested operation on your Orvenda&amp;reg; product did not complete. It ended with error code %1.&lt;/html&gt;</source>
        <translation>&lt;html&gt;L'opération demandée sur votre produit Orvenda&amp;reg; n'est pas allée à son terme. Elle s'est arrêtée avec le code d'erreur %1.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Operation Complete&lt;/b&gt;</source>
        <translation>&lt;b&gt;Opération terminée&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Your Orvenda&amp;reg; product has been successfully modified. Restart your computer to finalize changes.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Votre produit Orvenda&amp;reg; a été modifié avec succès. Redémarrez votre ordinateur pour finaliser les modifications.&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>FeaturesPage</name>
    <message>
        <source>Select Features</source>
        <translation>Sélection des fonctionnalités</translation>
    </message>
    <message>
        <source>Select the features to be installed or removed.</source>
        <translation>Sélectionnez les fonctionnalités à installer ou à supprimer.</translation>
    </message>
    <message>
        <source>Select the features you want to install. Deselect any features you do not want to install or you want removed.</source>
        <translation>Sélectionnez les fonctionnalités que vous voulez installer. Désélectionnez celles que vous ne voulez pas installer ou que vous voulez supprimer.</translation>
    </message>
    <message>
        <source>Management Console</source>
        <translation>Console de gestion</translation>
    </message>
    <message>
        <source>Backup Agent</source>
        <translation>Agent de sauvegarde</translation>
    </message>
    <message>
        <source>SnapShot Driver</source>
        <translation>Pilote SnapShot</translation>
    </message>
    <message>
        <source>Mount Services</source>
        <translation>Services de montage</translation>
    </message>
    <message>
        <source>Glasswick</source>
        <translation>Glasswick</translation>
    </message>
    <message>
        <source>Ambermoor</source>
        <translation>Ambermoor</translation>
    </message>
    <message>
        <source>Quillmark</source>
        <translation>Quillmark</translation>
    </message>
    <message>
        <source>KQDiagnostic Tool</source>
        <translation>Outil KQDiagnostic</translation>
    </message>
</context>
<context>
    <name>InstallPage</name>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Ready to perform changes</source>
        <translation>Prêt à effectuer les modifications</translation>
    </message>
    <message>
        <source>The wizard is ready to perfom the requested operation.</source>
        <translation>L'assistant est prêt à effectuer l'opération demandée.</translation>
    </message>
    <message>
        <source>Click Next to begin the operation.

If you want to review or change any of your settings, click Back. Click Cancel to exit the wizard.</source>
        <translation>Cliquez sur Suivant pour commencer l'opération.

Si vous voulez vérifier ou modifier vos paramètres, cliquez sur Précédent. Cliquez sur Annuler pour quitter l'assistant.</translation>
    </message>
</context>
<context>
    <name>KQDiagEULAPage</name>
    <message>
        <source>KQDiagnostic License Agreement</source>
        <translation>Contrat de licence de KQDiagnostic</translation>
    </message>
    <message>
        <source>Please read the following license agreement.</source>
        <translation>Veuillez lire le contrat de licence suivant.</translation>
    </message>
    <message>
        <source>Installation of the KQDiagnostic Tool requires acceptance of this additional license agreement.
Please read and accept the license agreement, or deselect KQDiagnostic installation.</source>
        <translation>L'installation de l'outil KQDiagnostic nécessite l'acceptation de ce contrat de licence supplémentaire.
Veuillez lire et accepter le contrat de licence, ou désélectionner l'installation de KQDiagnostic.</translation>
    </message>
    <message>
        <source>I &amp;accept the terms of the license agreement.</source>
        <translation>J'a&amp;ccepte les termes du contrat de licence.</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms of the license agreement.</source>
        <translation>Je &amp;n'accepte pas les termes du contrat de licence.</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
</context>
<context>
    <name>ModePage</name>
    <message>
        <source>&lt;b&gt;Select the desired maintenance operation:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sélectionnez l'opération de maintenance souhaitée :&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;Repair</source>
        <translation>&amp;Réparer</translation>
    </message>
    <message>
        <source>&amp;Uninstall</source>
        <translation>&amp;Désinstaller</translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message>
        <source>Processing</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>The requested operation is in progress. Do not turn off your computer.</source>
        <translation>L'opération demandée est en cours. N'éteignez pas votre ordinateur.</translation>
    </message>
</context>
<context>
    <name>UninstallWizard</name>
    <message>
        <source>Orvenda Maintenance Wizard</source>
        <translation>Assistant de maintenance Orvenda</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Terminer</translation>
    </message>
</context>
</TS>

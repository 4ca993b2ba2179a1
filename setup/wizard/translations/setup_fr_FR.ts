<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ConclusionPage</name>
    <message>
        <source>Click Finish to complete setup.</source>
        <translation>Cliquez sur Terminer pour achever l'installation.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Installation Incomplete&lt;/b&gt;</source>
        <translation>&lt;b&gt;Installation inachevée&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;The installation of Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo did not complete. Setup ended with error code %1.&lt;/html&gt;</source>
        <translation>&lt;html&gt;L'installation d'Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo n'est pas allée à son terme. Le programme d'installation s'est arrêté avec le code d'erreur %1.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Installation Complete&lt;/b&gt;</source>
        <translation>&lt;b&gt;Installation terminée&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo has successfully installed.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo a été installé avec succès.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo has successfully installed .&lt;/html&gt;</source>
        <translation>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo a été installé avec succès .&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>DestinationPage</name>
    <message>
        <source>Select Folder</source>
        <translation>Sélectionner un dossier</translation>
    </message>
    <message>
        <source>Installation Location</source>
        <translation>Emplacement d'installation</translation>
    </message>
    <message>
        <source>Select an installation folder.</source>
        <translation>Sélectionnez un dossier d'installation.</translation>
    </message>
    <message>
        <source>&lt;html&gt;Install Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo to:&lt;/html&gt;</source>
        <translation>&lt;html&gt;Installer Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo dans :&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>Par &amp;défaut</translation>
    </message>
</context>
<context>
    <name>ExtractPage</name>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Extracting Installation Files</source>
        <translation>Extraction des fichiers d'installation</translation>
    </message>
    <message>
        <source>Wait for file extraction.</source>
        <translation>Veuillez patienter pendant l'extraction des fichiers.</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <translation>Extraction...</translation>
    </message>
</context>
<context>
    <name>FeaturesPage</name>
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
    <message>
        <source>Select Features</source>
        <translation>Sélection des fonctionnalités</translation>
    </message>
    <message>
        <source>Select the features to be installed.</source>
        <translation>Sélectionnez les fonctionnalités à installer.</translation>
    </message>
    <message>
        <source>Select the features you want to install. Deselect any features you do not want to install.</source>
        <translation>Sélectionnez les fonctionnalités que vous voulez installer. Désélectionnez celles que vous ne voulez pas installer.</translation>
    </message>
</context>
<context>
    <name>InstallPage</name>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Installer</translation>
    </message>
    <message>
        <source>Ready to Install</source>
        <translation>Prêt pour l'installation</translation>
    </message>
    <message>
        <source>Begin installation.</source>
        <translation>Commencer l'installation.</translation>
    </message>
    <message>
        <source>Click Install to begin the installation.

To review or change installation settings, click Back. Click Cancel to exit.</source>
        <translation>Cliquez sur Installer pour commencer l'installation.

Pour vérifier ou modifier les paramètres d'installation, cliquez sur Précédent. Cliquez sur Annuler pour quitter.</translation>
    </message>
</context>
<context>
    <name>InstallWizard</name>
    <message>
        <source>Orvenda Tarnwell Tenvo Setup Wizard</source>
        <translation>Assistant d'installation d'Orvenda Tarnwell Tenvo</translation>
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
<context>
    <name>IntroPage</name>
    <message>
        <source>&lt;b&gt;Welcome to the installation wizard for Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Bienvenue dans l'assistant d'installation d'Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;This wizard installs Tarnwell&amp;reg; Tenvo on your computer. To continue, click Next.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Cet assistant installe Tarnwell&amp;reg; Tenvo sur votre ordinateur. Pour continuer, cliquez sur Suivant.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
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
    <name>KQDiagPage</name>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Exécuter</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>I&amp;gnorer</translation>
    </message>
    <message>
        <source>System Diagnostic</source>
        <translation>Diagnostic du système</translation>
    </message>
    <message>
        <source>Please run a system compatibility diagnostic.</source>
        <translation>Veuillez exécuter un diagnostic de compatibilité du système.</translation>
    </message>
    <message>
        <source>We recommend that you run a system compatibility diagnostic before installing.
The diagnostic runs in a new window and shows its results there,
with instructions for resolving any configuration issues it finds.
Please follow those instructions before you create your first backup.</source>
        <translation>Nous vous recommandons d'exécuter un diagnostic de compatibilité du système avant l'installation.
Le diagnostic s'exécute dans une nouvelle fenêtre et y affiche ses résultats,
avec des instructions pour résoudre les problèmes de configuration détectés.
Veuillez suivre ces instructions avant de créer votre première sauvegarde.</translation>
    </message>
    <message>
        <source>I &amp;accept the terms of the license agreement. Run diagnostic. (Recommended)</source>
        <translation>J'a&amp;ccepte les termes du contrat de licence. Exécuter le diagnostic. (Recommandé)</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms of the license agreement. Skip diagnostic.</source>
        <translation>Je &amp;n'accepte pas les termes du contrat de licence. Ignorer le diagnostic.</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
</context>
<context>
    <name>KQDiagUpgradePage</name>
    <message>
        <source>KQDiagnostic License Agreement</source>
        <translation>Contrat de licence de KQDiagnostic</translation>
    </message>
    <message>
        <source>Please read the following license agreement.</source>
        <translation>Veuillez lire le contrat de licence suivant.</translation>
    </message>
    <message>
        <source>Use of the KQDiagnostic Tool requires acceptance of this additional license agreement.
Please read and accept the license agreement. If the license agreement is declined,
KQDiagnostic will be removed from this machine.</source>
        <translation>L'utilisation de l'outil KQDiagnostic nécessite l'acceptation de ce contrat de licence supplémentaire.
Veuillez lire et accepter le contrat de licence. Si vous refusez le contrat de licence,
KQDiagnostic sera supprimé de cet ordinateur.</translation>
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
    <name>LanguagePage</name>
    <message>
        <source>Installation Language</source>
        <translation>Langue d'installation</translation>
    </message>
    <message>
        <source>Select the language to use for installation.</source>
        <translation>Sélectionnez la langue à utiliser pour l'installation.</translation>
    </message>
    <message>
        <source>Compatibility Issue</source>
        <translation>Problème de compatibilité</translation>
    </message>
    <message>
        <source>&lt;html&gt;The wizard has found snapman.sys on this computer. This driver belongs to Acronis&amp;reg; True Image&amp;trade;, which has known compatibility issues with Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo.&lt;br&gt;&lt;br&gt;Uninstall Acronis True Image before you install Tarnwell Tenvo. Knowledge base article 1207 on support.orvenda.com describes how to remove snapman.&lt;/html&gt;</source>
        <translation>&lt;html&gt;L'assistant a trouvé snapman.sys sur cet ordinateur. Ce pilote appartient à Acronis&amp;reg; True Image&amp;trade;, qui présente des problèmes de compatibilité connus avec Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo.&lt;br&gt;&lt;br&gt;Désinstallez Acronis True Image avant d'installer Tarnwell Tenvo. L'article 1207 de la base de connaissances sur support.orvenda.com explique comment supprimer snapman.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>LicensePage</name>
    <message>
        <source>License Agreement</source>
        <translation>Contrat de licence</translation>
    </message>
    <message>
        <source>Please read the following license agreement.</source>
        <translation>Veuillez lire le contrat de licence suivant.</translation>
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
    <name>ProgressPage</name>
    <message>
        <source>Installing</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>Installation in progress. Do not turn off your computer.</source>
        <translation>Installation en cours. N'éteignez pas votre ordinateur.</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Installation...</translation>
    </message>
</context>
<context>
    <name>RebootPage</name>
    <message>
        <source>Installation Successful</source>
        <translation>Installation terminée avec succès</translation>
    </message>
    <message>
        <source>Installation Success</source>
        <translation>Installation réussie</translation>
    </message>
    <message>
        <source>&lt;b&gt;Installation Complete&lt;/b&gt;</source>
        <translation>&lt;b&gt;Installation terminée&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo has successfully installed. Before you can use the program, you must restart your computer.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo a été installé avec succès. Avant de pouvoir utiliser le programme, vous devez redémarrer votre ordinateur.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Yes, I want to restart my computer now.</source>
        <translation>&amp;Oui, je veux redémarrer mon ordinateur maintenant.</translation>
    </message>
    <message>
        <source>&amp;No, I will restart my computer later.</source>
        <translation>&amp;Non, je redémarrerai mon ordinateur plus tard.</translation>
    </message>
    <message>
        <source>&lt;b&gt;(Please note: Backups will not run until the system has been restarted.)&lt;/b&gt;</source>
        <translation>&lt;b&gt;(Remarque : les sauvegardes ne s'exécuteront pas tant que le système n'aura pas été redémarré.)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Click Finish to complete setup.</source>
        <translation>Cliquez sur Terminer pour achever l'installation.</translation>
    </message>
    <message>
        <source>Please immediately reboot your computer. Backups will not be performed until the system has been restarted.</source>
        <translation>Veuillez redémarrer votre ordinateur immédiatement. Les sauvegardes ne seront pas effectuées tant que le système n'aura pas été redémarré.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SetupPage</name>
    <message>
        <source>Installation Type</source>
        <translation>Type d'installation</translation>
    </message>
    <message>
        <source>Select an installation type.</source>
        <translation>Sélectionnez un type d'installation.</translation>
    </message>
    <message>
        <source>Select your desired installation type from the options below:</source>
        <translation>Sélectionnez le type d'installation souhaité parmi les options ci-dessous :</translation>
    </message>
    <message>
        <source>C&amp;omplete</source>
        <translation>C&amp;omplète</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>P&amp;ersonnalisée</translation>
    </message>
    <message>
        <source>Install with default settings.</source>
        <translation>Installer avec les paramètres par défaut.</translation>
    </message>
    <message>
        <source>Install with user-specified settings.</source>
        <translation>Installer avec des paramètres choisis par l'utilisateur.</translation>
    </message>
</context>
<context>
    <name>UpgradePage</name>
    <message>
        <source>&lt;b&gt;Welcome to the upgrade wizard for Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo&lt;/b&gt;</source>
        <translation>&lt;b&gt;Bienvenue dans l'assistant de mise à niveau d'Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;This wizard upgrades your Tarnwell&amp;reg; Tenvo installation. To continue, click Next.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Cet assistant met à niveau votre installation de Tarnwell&amp;reg; Tenvo. Pour continuer, cliquez sur Suivant.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Newer Version Installed</source>
        <translation>Version plus récente installée</translation>
    </message>
    <message>
        <source>&lt;html&gt;The wizard has detected an installed version of Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo that is newer than this version. Setup will abort. If a downgrade to this previous version is desired, uninstall the existing version and then restart the wizard.&lt;/html&gt;</source>
        <translation>&lt;html&gt;L'assistant a détecté une version installée d'Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo plus récente que celle-ci. L'installation va être interrompue. Pour revenir à cette version antérieure, désinstallez la version existante, puis relancez l'assistant.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ConclusionPage</name>
    <message>
        <source>Click Finish to complete setup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Installation Incomplete&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;The installation of Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo did not complete. Setup ended with error code %1.&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Installation Complete&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo has successfully installed.&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo has successfully installed .&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DestinationPage</name>
    <message>
        <source>Select Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installation Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an installation folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;Install Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo to:&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExtractPage</name>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extracting Installation Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait for file extraction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extracting...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeaturesPage</name>
    <message>
        <source>Management Console</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Agent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SnapShot Driver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mount Services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glasswick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ambermoor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KQDiagnostic Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the features to be installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the features you want to install. Deselect any features you do not want to install.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstallPage</name>
    <message>
        <source>&amp;Install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready to Install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin installation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Install to begin the installation.

To review or change installation settings, click Back. Click Cancel to exit.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstallWizard</name>
    <message>
        <source>Orvenda Tarnwell Tenvo Setup Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IntroPage</name>
    <message>
        <source>&lt;b&gt;Welcome to the installation wizard for Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo.&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;This wizard installs Tarnwell&amp;reg; Tenvo on your computer. To continue, click Next.&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KQDiagEULAPage</name>
    <message>
        <source>KQDiagnostic License Agreement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please read the following license agreement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installation of the KQDiagnostic Tool requires acceptance of this additional license agreement.
Please read and accept the license agreement, or deselect KQDiagnostic installation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I &amp;accept the terms of the license agreement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms of the license agreement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KQDiagPage</name>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Diagnostic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please run a system compatibility diagnostic.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We recommend that you run a system compatibility diagnostic before installing.
The diagnostic runs in a new window and shows its results there,
with instructions for resolving any configuration issues it finds.
Please follow those instructions before you create your first backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I &amp;accept the terms of the license agreement. Run diagnostic. (Recommended)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms of the license agreement. Skip diagnostic.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KQDiagUpgradePage</name>
    <message>
        <source>KQDiagnostic License Agreement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please read the following license agreement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use of the KQDiagnostic Tool requires acceptance of this additional license agreement.
Please read and accept the license agreement. If the license agreement is declined,
KQDiagnostic will be removed from this machine.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I &amp;accept the terms of the license agreement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms of the license agreement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <source>Installation Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the language to use for installation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compatibility Issue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;The wizard has found snapman.sys on this computer. This driver belongs to Acronis&amp;reg; True Image&amp;trade;, which has known compatibility issues with Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo.&lt;br&gt;&lt;br&gt;Uninstall Acronis True Image before you install Tarnwell Tenvo. Knowledge base article 1207 on support.orvenda.com describes how to remove snapman.&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LicensePage</name>
    <message>
        <source>License Agreement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please read the following license agreement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I &amp;accept the terms of the license agreement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms of the license agreement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message>
        <source>Installing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installation in progress. Do not turn off your computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RebootPage</name>
    <message>
        <source>Installation Successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installation Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Installation Complete&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo has successfully installed. Before you can use the program, you must restart your computer.&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes, I want to restart my computer now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No, I will restart my computer later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;(Please note: Backups will not run until the system has been restarted.)&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Finish to complete setup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please immediately reboot your computer. Backups will not be performed until the system has been restarted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupPage</name>
    <message>
        <source>Installation Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an installation type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select your desired installation type from the options below:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;omplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install with default settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install with user-specified settings.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpgradePage</name>
    <message>
        <source>&lt;b&gt;Welcome to the upgrade wizard for Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;This wizard upgrades your Tarnwell&amp;reg; Tenvo installation. To continue, click Next.&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newer Version Installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;The wizard has detected an installed version of Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo that is newer than this version. Setup will abort. If a downgrade to this previous version is desired, uninstall the existing version and then restart the wizard.&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

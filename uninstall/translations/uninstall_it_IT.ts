<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ConclusionPage</name>
    <message>
        <source>&amp;Yes, I want to restart my computer now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No, I will restart my computer later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Finish to exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Finish to exit wizard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Operation Incomplete&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;The requested operation on your Orvenda&amp;reg; product did not complete. It ended with error code %1.&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Operation Complete&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;Your Orvenda&amp;reg; product has been successfully modified. Restart your computer to finalize changes.&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeaturesPage</name>
    <message>
        <source>Select Features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the features to be installed or removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the features you want to install. Deselect any features you do not want to install or you want removed.</source>
        <translation type="unfinished"></translation>
    </message>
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
</context>
<context>
    <name>InstallPage</name>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready to perform changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The wizard is ready to perfom the requested operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Next to begin the operation.

If you want to review or change any of your settings, click Back. Click Cancel to exit the wizard.</source>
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
    <name>ModePage</name>
    <message>
        <source>&lt;b&gt;Select the desired maintenance operation:&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Repair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Uninstall</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message>
        <source>Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The requested operation is in progress. Do not turn off your computer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UninstallWizard</name>
    <message>
        <source>Orvenda Maintenance Wizard</source>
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
</TS>

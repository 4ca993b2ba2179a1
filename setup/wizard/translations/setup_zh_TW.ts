<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>ConclusionPage</name>
    <message>
        <source>Click Finish to complete setup.</source>
        <translation>按一下 [完成] 以完成安裝。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Installation Incomplete&lt;/b&gt;</source>
        <translation>&lt;b&gt;安裝未完成&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;The installation of Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo did not complete. Setup ended with error code %1.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo 的安裝未完成。安裝程式已結束，錯誤碼為 %1。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Installation Complete&lt;/b&gt;</source>
        <translation>&lt;b&gt;安裝完成&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo has successfully installed.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo 已成功安裝。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo has successfully installed .&lt;/html&gt;</source>
        <translation>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo 已成功安裝 。&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>DestinationPage</name>
    <message>
        <source>Select Folder</source>
        <translation>選取資料夾</translation>
    </message>
    <message>
        <source>Installation Location</source>
        <translation>安裝位置</translation>
    </message>
    <message>
        <source>Select an installation folder.</source>
        <translation>請選取安裝資料夾。</translation>
    </message>
    <message>
        <source>&lt;html&gt;Install Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo to:&lt;/html&gt;</source>
        <translation>&lt;html&gt;將 Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo 安裝到：&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>變更(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>預設(&amp;D)</translation>
    </message>
</context>
<context>
    <name>ExtractPage</name>
    <message>
        <source>&amp;Next</source>
        <translation>下一步(&amp;N)</translation>
    </message>
    <message>
        <source>Extracting Installation Files</source>
        <translation>正在解壓縮安裝檔案</translation>
    </message>
    <message>
        <source>Wait for file extraction.</source>
        <translation>請等候檔案解壓縮完成。</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <translation>正在解壓縮...</translation>
    </message>
</context>
<context>
    <name>FeaturesPage</name>
    <message>
        <source>Management Console</source>
        <translation>管理主控台</translation>
    </message>
    <message>
        <source>Backup Agent</source>
        <translation>備份代理程式</translation>
    </message>
    <message>
        <source>SnapShot Driver</source>
        <translation>SnapShot 驅動程式</translation>
    </message>
    <message>
        <source>Mount Services</source>
        <translation>掛接服務</translation>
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
        <translation>KQDiagnostic 工具</translation>
    </message>
    <message>
        <source>Select Features</source>
        <translation>選取功能</translation>
    </message>
    <message>
        <source>Select the features to be installed.</source>
        <translation>請選取要安裝的功能。</translation>
    </message>
    <message>
        <source>Select the features you want to install. Deselect any features you do not want to install.</source>
        <translation>請選取要安裝的功能。取消選取不要安裝的功能。</translation>
    </message>
</context>
<context>
    <name>InstallPage</name>
    <message>
        <source>&amp;Install</source>
        <translation>安裝(&amp;I)</translation>
    </message>
    <message>
        <source>Ready to Install</source>
        <translation>準備安裝</translation>
    </message>
    <message>
        <source>Begin installation.</source>
        <translation>開始安裝。</translation>
    </message>
    <message>
        <source>Click Install to begin the installation.

To review or change installation settings, click Back. Click Cancel to exit.</source>
        <translation>按一下 [安裝] 開始安裝。

若要檢閱或變更安裝設定，請按一下 [上一步]。按一下 [取消] 即可結束。</translation>
    </message>
</context>
<context>
    <name>InstallWizard</name>
    <message>
        <source>Orvenda Tarnwell Tenvo Setup Wizard</source>
        <translation>Orvenda Tarnwell Tenvo 安裝精靈</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>下一步(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>上一步(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>完成(&amp;F)</translation>
    </message>
</context>
<context>
    <name>IntroPage</name>
    <message>
        <source>&lt;b&gt;Welcome to the installation wizard for Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo.&lt;/b&gt;</source>
        <translation>&lt;b&gt;歡迎使用 Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo 安裝精靈。&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;This wizard installs Tarnwell&amp;reg; Tenvo on your computer. To continue, click Next.&lt;/html&gt;</source>
        <translation>&lt;html&gt;此精靈會在您的電腦上安裝 Tarnwell&amp;reg; Tenvo。若要繼續，請按一下 [下一步]。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>下一步(&amp;N)</translation>
    </message>
</context>
<context>
    <name>KQDiagEULAPage</name>
    <message>
        <source>KQDiagnostic License Agreement</source>
        <translation>KQDiagnostic 授權合約</translation>
    </message>
    <message>
        <source>Please read the following license agreement.</source>
        <translation>請閱讀下列授權合約。</translation>
    </message>
    <message>
        <source>Installation of the KQDiagnostic Tool requires acceptance of this additional license agreement.
Please read and accept the license agreement, or deselect KQDiagnostic installation.</source>
        <translation>安裝 KQDiagnostic 工具需要接受此額外的授權合約。
請閱讀並接受授權合約，或取消選取 KQDiagnostic 的安裝。</translation>
    </message>
    <message>
        <source>I &amp;accept the terms of the license agreement.</source>
        <translation>我接受授權合約中的條款(&amp;A)。</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms of the license agreement.</source>
        <translation>我不接受授權合約中的條款(&amp;D)。</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>列印(&amp;P)</translation>
    </message>
</context>
<context>
    <name>KQDiagPage</name>
    <message>
        <source>&amp;Next</source>
        <translation>下一步(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>執行(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>略過(&amp;S)</translation>
    </message>
    <message>
        <source>System Diagnostic</source>
        <translation>系統診斷</translation>
    </message>
    <message>
        <source>Please run a system compatibility diagnostic.</source>
        <translation>請執行系統相容性診斷。</translation>
    </message>
    <message>
        <source>We recommend that you run a system compatibility diagnostic before installing.
The diagnostic runs in a new window and shows its results there,
with instructions for resolving any configuration issues it finds.
Please follow those instructions before you create your first backup.</source>
        <translation>建議您在安裝之前執行系統相容性診斷。
診斷會在新視窗中執行並在其中顯示結果，
並提供解決所發現設定問題的指示。
請在建立第一個備份之前依照這些指示操作。</translation>
    </message>
    <message>
        <source>I &amp;accept the terms of the license agreement. Run diagnostic. (Recommended)</source>
        <translation>我接受授權合約中的條款(&amp;A)。執行診斷。(建議)</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms of the license agreement. Skip diagnostic.</source>
        <translation>我不接受授權合約中的條款(&amp;D)。略過診斷。</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>列印(&amp;P)</translation>
    </message>
</context>
<context>
    <name>KQDiagUpgradePage</name>
    <message>
        <source>KQDiagnostic License Agreement</source>
        <translation>KQDiagnostic 授權合約</translation>
    </message>
    <message>
        <source>Please read the following license agreement.</source>
        <translation>請閱讀下列授權合約。</translation>
    </message>
    <message>
        <source>Use of the KQDiagnostic Tool requires acceptance of this additional license agreement.
Please read and accept the license agreement. If the license agreement is declined,
KQDiagnostic will be removed from this machine.</source>
        <translation>使用 KQDiagnostic 工具需要接受此額外的授權合約。
請閱讀並接受授權合約。如果拒絕授權合約，
KQDiagnostic 將從這部電腦移除。</translation>
    </message>
    <message>
        <source>I &amp;accept the terms of the license agreement.</source>
        <translation>我接受授權合約中的條款(&amp;A)。</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms of the license agreement.</source>
        <translation>我不接受授權合約中的條款(&amp;D)。</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>列印(&amp;P)</translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <source>Installation Language</source>
        <translation>安裝語言</translation>
    </message>
    <message>
        <source>Select the language to use for installation.</source>
        <translation>請選取安裝時要使用的語言。</translation>
    </message>
    <message>
        <source>Compatibility Issue</source>
        <translation>相容性問題</translation>
    </message>
    <message>
        <source>&lt;html&gt;The wizard has found snapman.sys on this computer. This driver belongs to Acronis&amp;reg; True Image&amp;trade;, which has known compatibility issues with Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo.&lt;br&gt;&lt;br&gt;Uninstall Acronis True Image before you install Tarnwell Tenvo. Knowledge base article 1207 on support.orvenda.com describes how to remove snapman.&lt;/html&gt;</source>
        <translation>&lt;html&gt;精靈在這部電腦上找到 snapman.sys。此驅動程式屬於 Acronis&amp;reg; True Image&amp;trade;，該產品與 Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo 有已知的相容性問題。&lt;br&gt;&lt;br&gt;請在安裝 Tarnwell Tenvo 之前解除安裝 Acronis True Image。support.orvenda.com 上的知識庫文章 1207 說明如何移除 snapman。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>LicensePage</name>
    <message>
        <source>License Agreement</source>
        <translation>授權合約</translation>
    </message>
    <message>
        <source>Please read the following license agreement.</source>
        <translation>請閱讀下列授權合約。</translation>
    </message>
    <message>
        <source>I &amp;accept the terms of the license agreement.</source>
        <translation>我接受授權合約中的條款(&amp;A)。</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms of the license agreement.</source>
        <translation>我不接受授權合約中的條款(&amp;D)。</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>列印(&amp;P)</translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message>
        <source>Installing</source>
        <translation>正在安裝</translation>
    </message>
    <message>
        <source>Installation in progress. Do not turn off your computer.</source>
        <translation>正在安裝。請勿關閉電腦。</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>正在安裝...</translation>
    </message>
</context>
<context>
    <name>RebootPage</name>
    <message>
        <source>Installation Successful</source>
        <translation>安裝已成功</translation>
    </message>
    <message>
        <source>Installation Success</source>
        <translation>安裝成功</translation>
    </message>
    <message>
        <source>&lt;b&gt;Installation Complete&lt;/b&gt;</source>
        <translation>&lt;b&gt;安裝完成&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo has successfully installed. Before you can use the program, you must restart your computer.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo 已成功安裝。使用此程式之前，必須重新啟動電腦。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Yes, I want to restart my computer now.</source>
        <translation>是，我要立即重新啟動電腦(&amp;Y)。</translation>
    </message>
    <message>
        <source>&amp;No, I will restart my computer later.</source>
        <translation>否，我稍後再重新啟動電腦(&amp;N)。</translation>
    </message>
    <message>
        <source>&lt;b&gt;(Please note: Backups will not run until the system has been restarted.)&lt;/b&gt;</source>
        <translation>&lt;b&gt;(請注意：系統重新啟動之前不會執行備份。)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Click Finish to complete setup.</source>
        <translation>按一下 [完成] 以完成安裝。</translation>
    </message>
    <message>
        <source>Please immediately reboot your computer. Backups will not be performed until the system has been restarted.</source>
        <translation>請立即重新啟動電腦。系統重新啟動之前不會執行備份。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>SetupPage</name>
    <message>
        <source>Installation Type</source>
        <translation>安裝類型</translation>
    </message>
    <message>
        <source>Select an installation type.</source>
        <translation>請選取安裝類型。</translation>
    </message>
    <message>
        <source>Select your desired installation type from the options below:</source>
        <translation>請從下列選項中選取所需的安裝類型：</translation>
    </message>
    <message>
        <source>C&amp;omplete</source>
        <translation>完整(&amp;O)</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>自訂(&amp;U)</translation>
    </message>
    <message>
        <source>Install with default settings.</source>
        <translation>使用預設設定安裝。</translation>
    </message>
    <message>
        <source>Install with user-specified settings.</source>
        <translation>使用使用者指定的設定安裝。</translation>
    </message>
</context>
<context>
    <name>UpgradePage</name>
    <message>
        <source>&lt;b&gt;Welcome to the upgrade wizard for Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo&lt;/b&gt;</source>
        <translation>&lt;b&gt;歡迎使用 Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo 升級精靈&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;This wizard upgrades your Tarnwell&amp;reg; Tenvo installation. To continue, click Next.&lt;/html&gt;</source>
        <translation>&lt;html&gt;此精靈會升級您的 Tarnwell&amp;reg; Tenvo 安裝。若要繼續，請按一下 [下一步]。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Newer Version Installed</source>
        <translation>已安裝較新的版本</translation>
    </message>
    <message>
        <source>&lt;html&gt;The wizard has detected an installed version of Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo that is newer than this version. Setup will abort. If a downgrade to this previous version is desired, uninstall the existing version and then restart the wizard.&lt;/html&gt;</source>
        <translation>&lt;html&gt;精靈偵測到已安裝的 Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo 版本比此版本新。安裝將會中止。如果要降級為此舊版本，請解除安裝現有版本，然後重新啟動精靈。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>下一步(&amp;N)</translation>
    </message>
</context>
</TS>

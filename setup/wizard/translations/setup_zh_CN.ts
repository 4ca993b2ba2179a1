<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ConclusionPage</name>
    <message>
        <source>Click Finish to complete setup.</source>
        <translation>单击“完成”以完成安装。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Installation Incomplete&lt;/b&gt;</source>
        <translation>&lt;b&gt;安装未完成&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;The installation of Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo did not complete. Setup ended with error code %1.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo 的安装未完成。安装程序已结束，错误代码为 %1。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Installation Complete&lt;/b&gt;</source>
        <translation>&lt;b&gt;安装完成&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo has successfully installed.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo 已成功安装。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo has successfully installed .&lt;/html&gt;</source>
        <translation>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo 已成功安装 。&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>DestinationPage</name>
    <message>
        <source>Select Folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Installation Location</source>
        <translation>安装位置</translation>
    </message>
    <message>
        <source>Select an installation folder.</source>
        <translation>请选择安装文件夹。</translation>
    </message>
    <message>
        <source>&lt;html&gt;Install Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo to:&lt;/html&gt;</source>
        <translation>&lt;html&gt;将 Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo 安装到：&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>更改(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>默认(&amp;D)</translation>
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
        <translation>正在解压缩安装文件</translation>
    </message>
    <message>
        <source>Wait for file extraction.</source>
        <translation>请等待文件解压缩完成。</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <translation>正在解压缩...</translation>
    </message>
</context>
<context>
    <name>FeaturesPage</name>
    <message>
        <source>Management Console</source>
        <translation>管理控制台</translation>
    </message>
    <message>
        <source>Backup Agent</source>
        <translation>备份代理</translation>
    </message>
    <message>
        <source>SnapShot Driver</source>
        <translation>SnapShot 驱动程序</translation>
    </message>
    <message>
        <source>Mount Services</source>
        <translation>装载服务</translation>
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
        <translation>选择功能</translation>
    </message>
    <message>
        <source>Select the features to be installed.</source>
        <translation>请选择要安装的功能。</translation>
    </message>
    <message>
        <source>Select the features you want to install. Deselect any features you do not want to install.</source>
        <translation>请选择要安装的功能。取消选择不想安装的功能。</translation>
    </message>
</context>
<context>
    <name>InstallPage</name>
    <message>
        <source>&amp;Install</source>
        <translation>安装(&amp;I)</translation>
    </message>
    <message>
        <source>Ready to Install</source>
        <translation>准备安装</translation>
    </message>
    <message>
        <source>Begin installation.</source>
        <translation>开始安装。</translation>
    </message>
    <message>
        <source>Click Install to begin the installation.

To review or change installation settings, click Back. Click Cancel to exit.</source>
        <translation>单击“安装”开始安装。

要查看或更改安装设置，请单击“上一步”。单击“取消”退出。</translation>
    </message>
</context>
<context>
    <name>InstallWizard</name>
    <message>
        <source>Orvenda Tarnwell Tenvo Setup Wizard</source>
        <translation>Orvenda Tarnwell Tenvo 安装向导</translation>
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
        <translation>&lt;b&gt;欢迎使用 Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo 安装向导。&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;This wizard installs Tarnwell&amp;reg; Tenvo on your computer. To continue, click Next.&lt;/html&gt;</source>
        <translation>&lt;html&gt;此向导将在您的计算机上安装 Tarnwell&amp;reg; Tenvo。要继续，请单击“下一步”。&lt;/html&gt;</translation>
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
        <translation>KQDiagnostic 许可协议</translation>
    </message>
    <message>
        <source>Please read the following license agreement.</source>
        <translation>请阅读以下许可协议。</translation>
    </message>
    <message>
        <source>Installation of the KQDiagnostic Tool requires acceptance of this additional license agreement.
Please read and accept the license agreement, or deselect KQDiagnostic installation.</source>
        <translation>安装 KQDiagnostic 工具需要接受此附加许可协议。
请阅读并接受许可协议，或者取消选择安装 KQDiagnostic。</translation>
    </message>
    <message>
        <source>I &amp;accept the terms of the license agreement.</source>
        <translation>我接受许可协议中的条款(&amp;A)。</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms of the license agreement.</source>
        <translation>我不接受许可协议中的条款(&amp;D)。</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>打印(&amp;P)</translation>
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
        <translation>运行(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>跳过(&amp;S)</translation>
    </message>
    <message>
        <source>System Diagnostic</source>
        <translation>系统诊断</translation>
    </message>
    <message>
        <source>Please run a system compatibility diagnostic.</source>
        <translation>请运行系统兼容性诊断。</translation>
    </message>
    <message>
        <source>We recommend that you run a system compatibility diagnostic before installing.
The diagnostic runs in a new window and shows its results there,
with instructions for resolving any configuration issues it finds.
Please follow those instructions before you create your first backup.</source>
        <translation>建议您在安装之前运行系统兼容性诊断。
诊断将在新窗口中运行并在其中显示结果，
同时提供解决所发现配置问题的说明。
请在创建第一个备份之前按照这些说明操作。</translation>
    </message>
    <message>
        <source>I &amp;accept the terms of the license agreement. Run diagnostic. (Recommended)</source>
        <translation>我接受许可协议中的条款(&amp;A)。运行诊断。(推荐)</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms of the license agreement. Skip diagnostic.</source>
        <translation>我不接受许可协议中的条款(&amp;D)。跳过诊断。</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>打印(&amp;P)</translation>
    </message>
</context>
<context>
    <name>KQDiagUpgradePage</name>
    <message>
        <source>KQDiagnostic License Agreement</source>
        <translation>KQDiagnostic 许可协议</translation>
    </message>
    <message>
        <source>Please read the following license agreement.</source>
        <translation>请阅读以下许可协议。</translation>
    </message>
    <message>
        <source>Use of the KQDiagnostic Tool requires acceptance of this additional license agreement.
Please read and accept the license agreement. If the license agreement is declined,
KQDiagnostic will be removed from this machine.</source>
        <translation>使用 KQDiagnostic 工具需要接受此附加许可协议。
请阅读并接受许可协议。如果拒绝许可协议，
KQDiagnostic 将从此计算机中删除。</translation>
    </message>
    <message>
        <source>I &amp;accept the terms of the license agreement.</source>
        <translation>我接受许可协议中的条款(&amp;A)。</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms of the license agreement.</source>
        <translation>我不接受许可协议中的条款(&amp;D)。</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>打印(&amp;P)</translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <source>Installation Language</source>
        <translation>安装语言</translation>
    </message>
    <message>
        <source>Select the language to use for installation.</source>
        <translation>请选择安装时使用的语言。</translation>
    </message>
    <message>
        <source>Compatibility Issue</source>
        <translation>兼容性问题</translation>
    </message>
    <message>
        <source>&lt;html&gt;The wizard has found snapman.sys on this computer. This driver belongs to Acronis&amp;reg; True Image&amp;trade;, which has known compatibility issues with Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo.&lt;br&gt;&lt;br&gt;Uninstall Acronis True Image before you install Tarnwell Tenvo. Knowledge base article 1207 on support.orvenda.com describes how to remove snapman.&lt;/html&gt;</source>
        <translation>&lt;html&gt;向导在此计算机上发现了 snapman.sys。此驱动程序属于 Acronis&amp;reg; True Image&amp;trade;，该产品与 Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo 存在已知的兼容性问题。&lt;br&gt;&lt;br&gt;请在安装 Tarnwell Tenvo 之前卸载 Acronis True Image。support.orvenda.com 上的知识库文章 1207 介绍了如何删除 snapman。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>LicensePage</name>
    <message>
        <source>License Agreement</source>
        <translation>许可协议</translation>
    </message>
    <message>
        <source>Please read the following license agreement.</source>
        <translation>请阅读以下许可协议。</translation>
    </message>
    <message>
        <source>I &amp;accept the terms of the license agreement.</source>
        <translation>我接受许可协议中的条款(&amp;A)。</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms of the license agreement.</source>
        <translation>我不接受许可协议中的条款(&amp;D)。</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>打印(&amp;P)</translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message>
        <source>Installing</source>
        <translation>正在安装</translation>
    </message>
    <message>
        <source>Installation in progress. Do not turn off your computer.</source>
        <translation>正在安装。请不要关闭计算机。</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>正在安装...</translation>
    </message>
</context>
<context>
    <name>RebootPage</name>
    <message>
        <source>Installation Successful</source>
        <translation>安装已成功</translation>
    </message>
    <message>
        <source>Installation Success</source>
        <translation>安装成功</translation>
    </message>
    <message>
        <source>&lt;b&gt;Installation Complete&lt;/b&gt;</source>
        <translation>&lt;b&gt;安装完成&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo has successfully installed. Before you can use the program, you must restart your computer.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo 已成功安装。使用该程序之前，必须重新启动计算机。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Yes, I want to restart my computer now.</source>
        <translation>是，我要立即重新启动计算机(&amp;Y)。</translation>
    </message>
    <message>
        <source>&amp;No, I will restart my computer later.</source>
        <translation>否，我稍后重新启动计算机(&amp;N)。</translation>
    </message>
    <message>
        <source>&lt;b&gt;(Please note: Backups will not run until the system has been restarted.)&lt;/b&gt;</source>
        <translation>&lt;b&gt;(请注意：系统重新启动之前不会运行备份。)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Click Finish to complete setup.</source>
        <translation>单击“完成”以完成安装。</translation>
    </message>
    <message>
        <source>Please immediately reboot your computer. Backups will not be performed until the system has been restarted.</source>
        <translation>请立即重新启动计算机。系统重新启动之前不会执行备份。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>SetupPage</name>
    <message>
        <source>Installation Type</source>
        <translation>安装类型</translation>
    </message>
    <message>
        <source>Select an installation type.</source>
        <translation>请选择安装类型。</translation>
    </message>
    <message>
        <source>Select your desired installation type from the options below:</source>
        <translation>请从以下选项中选择所需的安装类型：</translation>
    </message>
    <message>
        <source>C&amp;omplete</source>
        <translation>完全(&amp;O)</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>自定义(&amp;U)</translation>
    </message>
    <message>
        <source>Install with default settings.</source>
        <translation>使用默认设置安装。</translation>
    </message>
    <message>
        <source>Install with user-specified settings.</source>
        <translation>使用用户指定的设置安装。</translation>
    </message>
</context>
<context>
    <name>UpgradePage</name>
    <message>
        <source>&lt;b&gt;Welcome to the upgrade wizard for Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo&lt;/b&gt;</source>
        <translation>&lt;b&gt;欢迎使用 Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo 升级向导&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;This wizard upgrades your Tarnwell&amp;reg; Tenvo installation. To continue, click Next.&lt;/html&gt;</source>
        <translation>&lt;html&gt;此向导将升级您的 Tarnwell&amp;reg; Tenvo 安装。要继续，请单击“下一步”。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Newer Version Installed</source>
        <translation>已安装较新版本</translation>
    </message>
    <message>
        <source>&lt;html&gt;The wizard has detected an installed version of Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo that is newer than this version. Setup will abort. If a downgrade to this previous version is desired, uninstall the existing version and then restart the wizard.&lt;/html&gt;</source>
        <translation>&lt;html&gt;向导检测到已安装的 Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo 版本比此版本更新。安装将中止。如果要降级到此早期版本，请卸载现有版本，然后重新启动向导。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>下一步(&amp;N)</translation>
    </message>
</context>
</TS>

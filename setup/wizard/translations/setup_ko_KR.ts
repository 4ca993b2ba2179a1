<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>ConclusionPage</name>
    <message>
        <source>Click Finish to complete setup.</source>
        <translation>설치를 끝내려면 [마침]을 클릭하십시오.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Installation Incomplete&lt;/b&gt;</source>
        <translation>&lt;b&gt;설치가 완료되지 않음&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;The installation of Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo did not complete. Setup ended with error code %1.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo 설치가 완료되지 않았습니다. 설치 프로그램이 오류 코드 %1(으)로 종료되었습니다.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Installation Complete&lt;/b&gt;</source>
        <translation>&lt;b&gt;설치 완료&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo has successfully installed.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo가 설치되었습니다.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo has successfully installed .&lt;/html&gt;</source>
        <translation>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo가 설치되었습니다 .&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>DestinationPage</name>
    <message>
        <source>Select Folder</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>Installation Location</source>
        <translation>설치 위치</translation>
    </message>
    <message>
        <source>Select an installation folder.</source>
        <translation>설치 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>&lt;html&gt;Install Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo to:&lt;/html&gt;</source>
        <translation>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo 설치 위치:&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>변경(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>기본값(&amp;D)</translation>
    </message>
</context>
<context>
    <name>ExtractPage</name>
    <message>
        <source>&amp;Next</source>
        <translation>다음(&amp;N)</translation>
    </message>
    <message>
        <source>Extracting Installation Files</source>
        <translation>설치 파일 압축 풀기</translation>
    </message>
    <message>
        <source>Wait for file extraction.</source>
        <translation>파일 압축을 푸는 동안 기다려 주십시오.</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <translation>압축을 푸는 중...</translation>
    </message>
</context>
<context>
    <name>FeaturesPage</name>
    <message>
        <source>Management Console</source>
        <translation>관리 콘솔</translation>
    </message>
    <message>
        <source>Backup Agent</source>
        <translation>백업 에이전트</translation>
    </message>
    <message>
        <source>SnapShot Driver</source>
        <translation>SnapShot 드라이버</translation>
    </message>
    <message>
        <source>Mount Services</source>
        <translation>마운트 서비스</translation>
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
        <translation>KQDiagnostic 도구</translation>
    </message>
    <message>
        <source>Select Features</source>
        <translation>기능 선택</translation>
    </message>
    <message>
        <source>Select the features to be installed.</source>
        <translation>설치할 기능을 선택하십시오.</translation>
    </message>
    <message>
        <source>Select the features you want to install. Deselect any features you do not want to install.</source>
        <translation>설치할 기능을 선택하십시오. 설치하지 않을 기능은 선택을 취소하십시오.</translation>
    </message>
</context>
<context>
    <name>InstallPage</name>
    <message>
        <source>&amp;Install</source>
        <translation>설치(&amp;I)</translation>
    </message>
    <message>
        <source>Ready to Install</source>
        <translation>설치 준비 완료</translation>
    </message>
    <message>
        <source>Begin installation.</source>
        <translation>설치를 시작합니다.</translation>
    </message>
    <message>
        <source>Click Install to begin the installation.

To review or change installation settings, click Back. Click Cancel to exit.</source>
        <translation>설치를 시작하려면 [설치]를 클릭하십시오.

설치 설정을 검토하거나 변경하려면 [뒤로]를 클릭하십시오. 끝내려면 [취소]를 클릭하십시오.</translation>
    </message>
</context>
<context>
    <name>InstallWizard</name>
    <message>
        <source>Orvenda Tarnwell Tenvo Setup Wizard</source>
        <translation>Orvenda Tarnwell Tenvo 설치 마법사</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>다음(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>뒤로(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>마침(&amp;F)</translation>
    </message>
</context>
<context>
    <name>IntroPage</name>
    <message>
        <source>&lt;b&gt;Welcome to the installation wizard for Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo 설치 마법사를 시작합니다.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;This wizard installs Tarnwell&amp;reg; Tenvo on your computer. To continue, click Next.&lt;/html&gt;</source>
        <translation>&lt;html&gt;이 마법사는 컴퓨터에 Tarnwell&amp;reg; Tenvo를 설치합니다. 계속하려면 [다음]을 클릭하십시오.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>다음(&amp;N)</translation>
    </message>
</context>
<context>
    <name>KQDiagEULAPage</name>
    <message>
        <source>KQDiagnostic License Agreement</source>
        <translation>KQDiagnostic 사용권 계약</translation>
    </message>
    <message>
        <source>Please read the following license agreement.</source>
        <translation>다음 사용권 계약을 읽어 주십시오.</translation>
    </message>
    <message>
        <source>Installation of the KQDiagnostic Tool requires acceptance of this additional license agreement.
Please read and accept the license agreement, or deselect KQDiagnostic installation.</source>
        <translation>KQDiagnostic 도구를 설치하려면 이 추가 사용권 계약에 동의해야 합니다.
사용권 계약을 읽고 동의하거나 KQDiagnostic 설치를 선택 취소하십시오.</translation>
    </message>
    <message>
        <source>I &amp;accept the terms of the license agreement.</source>
        <translation>사용권 계약 조건에 동의합니다(&amp;A).</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms of the license agreement.</source>
        <translation>사용권 계약 조건에 동의하지 않습니다(&amp;D).</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>인쇄(&amp;P)</translation>
    </message>
</context>
<context>
    <name>KQDiagPage</name>
    <message>
        <source>&amp;Next</source>
        <translation>다음(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>실행(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>건너뛰기(&amp;S)</translation>
    </message>
    <message>
        <source>System Diagnostic</source>
        <translation>시스템 진단</translation>
    </message>
    <message>
        <source>Please run a system compatibility diagnostic.</source>
        <translation>시스템 호환성 진단을 실행하십시오.</translation>
    </message>
    <message>
        <source>We recommend that you run a system compatibility diagnostic before installing.
The diagnostic runs in a new window and shows its results there,
with instructions for resolving any configuration issues it finds.
Please follow those instructions before you create your first backup.</source>
        <translation>설치하기 전에 시스템 호환성 진단을 실행하는 것이 좋습니다.
진단은 새 창에서 실행되며 결과를 그 창에 표시하고,
발견된 구성 문제를 해결하는 방법도 안내합니다.
첫 번째 백업을 만들기 전에 그 안내를 따르십시오.</translation>
    </message>
    <message>
        <source>I &amp;accept the terms of the license agreement. Run diagnostic. (Recommended)</source>
        <translation>사용권 계약 조건에 동의합니다(&amp;A). 진단을 실행합니다. (권장)</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms of the license agreement. Skip diagnostic.</source>
        <translation>사용권 계약 조건에 동의하지 않습니다(&amp;D). 진단을 건너뜁니다.</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>인쇄(&amp;P)</translation>
    </message>
</context>
<context>
    <name>KQDiagUpgradePage</name>
    <message>
        <source>KQDiagnostic License Agreement</source>
        <translation>KQDiagnostic 사용권 계약</translation>
    </message>
    <message>
        <source>Please read the following license agreement.</source>
        <translation>다음 사용권 계약을 읽어 주십시오.</translation>
    </message>
    <message>
        <source>Use of the KQDiagnostic Tool requires acceptance of this additional license agreement.
Please read and accept the license agreement. If the license agreement is declined,
KQDiagnostic will be removed from this machine.</source>
        <translation>KQDiagnostic 도구를 사용하려면 이 추가 사용권 계약에 동의해야 합니다.
사용권 계약을 읽고 동의하십시오. 사용권 계약을 거부하면
KQDiagnostic이 이 컴퓨터에서 제거됩니다.</translation>
    </message>
    <message>
        <source>I &amp;accept the terms of the license agreement.</source>
        <translation>사용권 계약 조건에 동의합니다(&amp;A).</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms of the license agreement.</source>
        <translation>사용권 계약 조건에 동의하지 않습니다(&amp;D).</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>인쇄(&amp;P)</translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <source>Installation Language</source>
        <translation>설치 언어</translation>
    </message>
    <message>
        <source>Select the language to use for installation.</source>
        <translation>설치에 사용할 언어를 선택하십시오.</translation>
    </message>
    <message>
        <source>Compatibility Issue</source>
        <translation>호환성 문제</translation>
    </message>
    <message>
        <source>&lt;html&gt;The wizard has found snapman.sys on this computer. This driver belongs to Acronis&amp;reg; True Image&amp;trade;, which has known compatibility issues with Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo.&lt;br&gt;&lt;br&gt;Uninstall Acronis True Image before you install Tarnwell Tenvo. Knowledge base article 1207 on support.orvenda.com describes how to remove snapman.&lt;/html&gt;</source>
        <translation>&lt;html&gt;이 컴퓨터에서 snapman.sys를 찾았습니다. 이 드라이버는 Acronis&amp;reg; True Image&amp;trade;의 드라이버이며, Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo와 알려진 호환성 문제가 있습니다.&lt;br&gt;&lt;br&gt;Tarnwell Tenvo를 설치하기 전에 Acronis True Image를 제거하십시오. snapman 제거 방법은 support.orvenda.com의 기술 자료 문서 1207을 참조하십시오.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>LicensePage</name>
    <message>
        <source>License Agreement</source>
        <translation>사용권 계약</translation>
    </message>
    <message>
        <source>Please read the following license agreement.</source>
        <translation>다음 사용권 계약을 읽어 주십시오.</translation>
    </message>
    <message>
        <source>I &amp;accept the terms of the license agreement.</source>
        <translation>사용권 계약 조건에 동의합니다(&amp;A).</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms of the license agreement.</source>
        <translation>사용권 계약 조건에 동의하지 않습니다(&amp;D).</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>인쇄(&amp;P)</translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message>
        <source>Installing</source>
        <translation>설치 중</translation>
    </message>
    <message>
        <source>Installation in progress. Do not turn off your computer.</source>
        <translation>설치 중입니다. 컴퓨터를 끄지 마십시오.</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>설치하는 중...</translation>
    </message>
</context>
<context>
    <name>RebootPage</name>
    <message>
        <source>Installation Successful</source>
        <translation>설치에 성공했습니다</translation>
    </message>
    <message>
        <source>Installation Success</source>
        <translation>설치 성공</translation>
    </message>
    <message>
        <source>&lt;b&gt;Installation Complete&lt;/b&gt;</source>
        <translation>&lt;b&gt;설치 완료&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo has successfully installed. Before you can use the program, you must restart your computer.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo가 설치되었습니다. 프로그램을 사용하려면 먼저 컴퓨터를 다시 시작해야 합니다.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Yes, I want to restart my computer now.</source>
        <translation>예, 지금 컴퓨터를 다시 시작하겠습니다(&amp;Y).</translation>
    </message>
    <message>
        <source>&amp;No, I will restart my computer later.</source>
        <translation>아니요, 나중에 컴퓨터를 다시 시작하겠습니다(&amp;N).</translation>
    </message>
    <message>
        <source>&lt;b&gt;(Please note: Backups will not run until the system has been restarted.)&lt;/b&gt;</source>
        <translation>&lt;b&gt;(참고: 시스템을 다시 시작할 때까지 백업이 실행되지 않습니다.)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Click Finish to complete setup.</source>
        <translation>설치를 끝내려면 [마침]을 클릭하십시오.</translation>
    </message>
    <message>
        <source>Please immediately reboot your computer. Backups will not be performed until the system has been restarted.</source>
        <translation>컴퓨터를 즉시 다시 시작하십시오. 시스템을 다시 시작할 때까지 백업이 수행되지 않습니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>SetupPage</name>
    <message>
        <source>Installation Type</source>
        <translation>설치 유형</translation>
    </message>
    <message>
        <source>Select an installation type.</source>
        <translation>설치 유형을 선택하십시오.</translation>
    </message>
    <message>
        <source>Select your desired installation type from the options below:</source>
        <translation>아래 옵션에서 원하는 설치 유형을 선택하십시오.</translation>
    </message>
    <message>
        <source>C&amp;omplete</source>
        <translation>전체(&amp;O)</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>사용자 지정(&amp;U)</translation>
    </message>
    <message>
        <source>Install with default settings.</source>
        <translation>기본 설정으로 설치합니다.</translation>
    </message>
    <message>
        <source>Install with user-specified settings.</source>
        <translation>사용자가 지정한 설정으로 설치합니다.</translation>
    </message>
</context>
<context>
    <name>UpgradePage</name>
    <message>
        <source>&lt;b&gt;Welcome to the upgrade wizard for Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo&lt;/b&gt;</source>
        <translation>&lt;b&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo 업그레이드 마법사를 시작합니다&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;This wizard upgrades your Tarnwell&amp;reg; Tenvo installation. To continue, click Next.&lt;/html&gt;</source>
        <translation>&lt;html&gt;이 마법사는 Tarnwell&amp;reg; Tenvo 설치를 업그레이드합니다. 계속하려면 [다음]을 클릭하십시오.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Newer Version Installed</source>
        <translation>최신 버전이 설치되어 있음</translation>
    </message>
    <message>
        <source>&lt;html&gt;The wizard has detected an installed version of Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo that is newer than this version. Setup will abort. If a downgrade to this previous version is desired, uninstall the existing version and then restart the wizard.&lt;/html&gt;</source>
        <translation>&lt;html&gt;이 버전보다 최신 버전의 Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo가 설치되어 있습니다. 설치를 중단합니다. 이 이전 버전으로 되돌리려면 기존 버전을 제거한 다음 마법사를 다시 시작하십시오.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>다음(&amp;N)</translation>
    </message>
</context>
</TS>

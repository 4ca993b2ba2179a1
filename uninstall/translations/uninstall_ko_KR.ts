<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>ConclusionPage</name>
    <message>
        <source>&amp;Yes, I want to restart my computer now.</source>
        <translation>예, 지금 컴퓨터를 다시 시작하겠습니다(&amp;Y).</translation>
    </message>
    <message>
        <source>&amp;No, I will restart my computer later.</source>
        <translation>아니요, 나중에 컴퓨터를 다시 시작하겠습니다(&amp;N).</translation>
    </message>
    <message>
        <source>Click Finish to exit.</source>
        <translation>끝내려면 [마침]을 클릭하십시오.</translation>
    </message>
    <message>
        <source>Click Finish to exit wizard.</source>
        <translation>마법사를 끝내려면 [마침]을 클릭하십시오.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Operation Incomplete&lt;/b&gt;</source>
        <translation>&lt;b&gt;작업이 완료되지 않음&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;The requested operation on your Orvenda&amp;reg; product did not complete. It ended with error code %1.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Orvenda&amp;reg; 제품에 대해 요청한 작업이 완료되지 않았습니다. 오류 코드 %1(으)로 종료되었습니다.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Operation Complete&lt;/b&gt;</source>
        <translation>&lt;b&gt;작업 완료&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Your Orvenda&amp;reg; product has been successfully modified. Restart your computer to finalize changes.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Orvenda&amp;reg; 제품이 수정되었습니다. 변경 내용을 완료하려면 컴퓨터를 다시 시작하십시오.&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>FeaturesPage</name>
    <message>
        <source>Select Features</source>
        <translation>기능 선택</translation>
    </message>
    <message>
        <source>Select the features to be installed or removed.</source>
        <translation>설치하거나 제거할 기능을 선택하십시오.</translation>
    </message>
    <message>
        <source>Select the features you want to install. Deselect any features you do not want to install or you want removed.</source>
        <translation>설치할 기능을 선택하십시오. 설치하지 않거나 제거할 기능은 선택을 취소하십시오.</translation>
    </message>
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
</context>
<context>
    <name>InstallPage</name>
    <message>
        <source>&amp;Next</source>
        <translation>다음(&amp;N)</translation>
    </message>
    <message>
        <source>Ready to perform changes</source>
        <translation>변경 작업 준비 완료</translation>
    </message>
    <message>
        <source>The wizard is ready to perfom the requested operation.</source>
        <translation>요청한 작업을 수행할 준비가 되었습니다.</translation>
    </message>
    <message>
        <source>Click Next to begin the operation.

If you want to review or change any of your settings, click Back. Click Cancel to exit the wizard.</source>
        <translation>작업을 시작하려면 [다음]을 클릭하십시오.

설정을 검토하거나 변경하려면 [뒤로]를 클릭하십시오. 마법사를 끝내려면 [취소]를 클릭하십시오.</translation>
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
    <name>ModePage</name>
    <message>
        <source>&lt;b&gt;Select the desired maintenance operation:&lt;/b&gt;</source>
        <translation>&lt;b&gt;원하는 유지 관리 작업을 선택하십시오.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>수정(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Repair</source>
        <translation>복구(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Uninstall</source>
        <translation>제거(&amp;U)</translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message>
        <source>Processing</source>
        <translation>처리 중</translation>
    </message>
    <message>
        <source>The requested operation is in progress. Do not turn off your computer.</source>
        <translation>요청한 작업을 진행 중입니다. 컴퓨터를 끄지 마십시오.</translation>
    </message>
</context>
<context>
    <name>UninstallWizard</name>
    <message>
        <source>Orvenda Maintenance Wizard</source>
        <translation>Orvenda 유지 관리 마법사</translation>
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
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>ConclusionPage</name>
    <message>
        <source>Click Finish to complete setup.</source>
        <translation>Clique em Concluir para terminar a instalação.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Installation Incomplete&lt;/b&gt;</source>
        <translation>&lt;b&gt;Instalação não concluída&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;The installation of Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo did not complete. Setup ended with error code %1.&lt;/html&gt;</source>
        <translation>&lt;html&gt;A instalação do Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo não foi concluída. A instalação terminou com o código de erro %1.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Installation Complete&lt;/b&gt;</source>
        <translation>&lt;b&gt;Instalação concluída&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo has successfully installed.&lt;/html&gt;</source>
        <translation>&lt;html&gt;O Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo foi instalado com êxito.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo has successfully installed .&lt;/html&gt;</source>
        <translation>&lt;html&gt;O Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo foi instalado com êxito .&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>DestinationPage</name>
    <message>
        <source>Select Folder</source>
        <translation>Seleccionar pasta</translation>
    </message>
    <message>
        <source>Installation Location</source>
        <translation>Localização da instalação</translation>
    </message>
    <message>
        <source>Select an installation folder.</source>
        <translation>Seleccione uma pasta de instalação.</translation>
    </message>
    <message>
        <source>&lt;html&gt;Install Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo to:&lt;/html&gt;</source>
        <translation>&lt;html&gt;Instalar o Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo em:&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>A&amp;lterar</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Predefinição</translation>
    </message>
</context>
<context>
    <name>ExtractPage</name>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Seguinte</translation>
    </message>
    <message>
        <source>Extracting Installation Files</source>
        <translation>A extrair os ficheiros de instalação</translation>
    </message>
    <message>
        <source>Wait for file extraction.</source>
        <translation>Aguarde pela extracção dos ficheiros.</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <translation>A extrair...</translation>
    </message>
</context>
<context>
    <name>FeaturesPage</name>
    <message>
        <source>Management Console</source>
        <translation>Consola de gestão</translation>
    </message>
    <message>
        <source>Backup Agent</source>
        <translation>Agente de cópia de segurança</translation>
    </message>
    <message>
        <source>SnapShot Driver</source>
        <translation>Controlador SnapShot</translation>
    </message>
    <message>
        <source>Mount Services</source>
        <translation>Serviços de montagem</translation>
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
        <translation>Ferramenta KQDiagnostic</translation>
    </message>
    <message>
        <source>Select Features</source>
        <translation>Seleccionar funcionalidades</translation>
    </message>
    <message>
        <source>Select the features to be installed.</source>
        <translation>Seleccione as funcionalidades a instalar.</translation>
    </message>
    <message>
        <source>Select the features you want to install. Deselect any features you do not want to install.</source>
        <translation>Seleccione as funcionalidades que pretende instalar. Desmarque as funcionalidades que não pretende instalar.</translation>
    </message>
</context>
<context>
    <name>InstallPage</name>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Instalar</translation>
    </message>
    <message>
        <source>Ready to Install</source>
        <translation>Pronto para instalar</translation>
    </message>
    <message>
        <source>Begin installation.</source>
        <translation>Iniciar a instalação.</translation>
    </message>
    <message>
        <source>Click Install to begin the installation.

To review or change installation settings, click Back. Click Cancel to exit.</source>
        <translation>Clique em Instalar para iniciar a instalação.

Para rever ou alterar as definições da instalação, clique em Anterior. Clique em Cancelar para sair.</translation>
    </message>
</context>
<context>
    <name>InstallWizard</name>
    <message>
        <source>Orvenda Tarnwell Tenvo Setup Wizard</source>
        <translation>Assistente de instalação do Orvenda Tarnwell Tenvo</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Seguinte</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>C&amp;oncluir</translation>
    </message>
</context>
<context>
    <name>IntroPage</name>
    <message>
        <source>&lt;b&gt;Welcome to the installation wizard for Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Bem-vindo ao assistente de instalação do Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;This wizard installs Tarnwell&amp;reg; Tenvo on your computer. To continue, click Next.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Este assistente instala o Tarnwell&amp;reg; Tenvo no computador. Para continuar, clique em Seguinte.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Seguinte</translation>
    </message>
</context>
<context>
    <name>KQDiagEULAPage</name>
    <message>
        <source>KQDiagnostic License Agreement</source>
        <translation>Contrato de licença do KQDiagnostic</translation>
    </message>
    <message>
        <source>Please read the following license agreement.</source>
        <translation>Leia o seguinte contrato de licença.</translation>
    </message>
    <message>
        <source>Installation of the KQDiagnostic Tool requires acceptance of this additional license agreement.
Please read and accept the license agreement, or deselect KQDiagnostic installation.</source>
        <translation>A instalação da ferramenta KQDiagnostic requer a aceitação deste contrato de licença adicional.
Leia e aceite o contrato de licença ou desmarque a instalação do KQDiagnostic.</translation>
    </message>
    <message>
        <source>I &amp;accept the terms of the license agreement.</source>
        <translation>Acei&amp;to os termos do contrato de licença.</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms of the license agreement.</source>
        <translation>&amp;Não aceito os termos do contrato de licença.</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
</context>
<context>
    <name>KQDiagPage</name>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Seguinte</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Executar</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>I&amp;gnorar</translation>
    </message>
    <message>
        <source>System Diagnostic</source>
        <translation>Diagnóstico do sistema</translation>
    </message>
    <message>
        <source>Please run a system compatibility diagnostic.</source>
        <translation>Execute um diagnóstico de compatibilidade do sistema.</translation>
    </message>
    <message>
        <source>We recommend that you run a system compatibility diagnostic before installing.
The diagnostic runs in a new window and shows its results there,
with instructions for resolving any configuration issues it finds.
Please follow those instructions before you create your first backup.</source>
        <translation>Recomendamos que execute um diagnóstico de compatibilidade do sistema antes da instalação.
O diagnóstico é executado numa nova janela e mostra aí os resultados,
com instruções para resolver os problemas de configuração encontrados.
Siga essas instruções antes de criar a sua primeira cópia de segurança.</translation>
    </message>
    <message>
        <source>I &amp;accept the terms of the license agreement. Run diagnostic. (Recommended)</source>
        <translation>Acei&amp;to os termos do contrato de licença. Executar o diagnóstico. (Recomendado)</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms of the license agreement. Skip diagnostic.</source>
        <translation>&amp;Não aceito os termos do contrato de licença. Ignorar o diagnóstico.</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
</context>
<context>
    <name>KQDiagUpgradePage</name>
    <message>
        <source>KQDiagnostic License Agreement</source>
        <translation>Contrato de licença do KQDiagnostic</translation>
    </message>
    <message>
        <source>Please read the following license agreement.</source>
        <translation>Leia o seguinte contrato de licença.</translation>
    </message>
    <message>
        <source>Use of the KQDiagnostic Tool requires acceptance of this additional license agreement.
Please read and accept the license agreement. If the license agreement is declined,
KQDiagnostic will be removed from this machine.</source>
        <translation>A utilização da ferramenta KQDiagnostic requer a aceitação deste contrato de licença adicional.
Leia e aceite o contrato de licença. Se o contrato de licença for recusado,
o KQDiagnostic será removido deste computador.</translation>
    </message>
    <message>
        <source>I &amp;accept the terms of the license agreement.</source>
        <translation>Acei&amp;to os termos do contrato de licença.</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms of the license agreement.</source>
        <translation>&amp;Não aceito os termos do contrato de licença.</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <source>Installation Language</source>
        <translation>Idioma da instalação</translation>
    </message>
    <message>
        <source>Select the language to use for installation.</source>
        <translation>Seleccione o idioma a utilizar na instalação.</translation>
    </message>
    <message>
        <source>Compatibility Issue</source>
        <translation>Problema de compatibilidade</translation>
    </message>
    <message>
        <source>&lt;html&gt;The wizard has found snapman.sys on this computer. This driver belongs to Acronis&amp;reg; True Image&amp;trade;, which has known compatibility issues with Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo.&lt;br&gt;&lt;br&gt;Uninstall Acronis True Image before you install Tarnwell Tenvo. Knowledge base article 1207 on support.orvenda.com describes how to remove snapman.&lt;/html&gt;</source>
        <translation>&lt;html&gt;O assistente encontrou o snapman.sys neste computador. Este controlador pertence ao Acronis&amp;reg; True Image&amp;trade;, que tem problemas de compatibilidade conhecidos com o Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo.&lt;br&gt;&lt;br&gt;Desinstale o Acronis True Image antes de instalar o Tarnwell Tenvo. O artigo 1207 da base de conhecimento em support.orvenda.com explica como remover o snapman.&lt;/html&gt;</translation>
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
        <translation>Contrato de licença</translation>
    </message>
    <message>
        <source>Please read the following license agreement.</source>
        <translation>Leia o seguinte contrato de licença.</translation>
    </message>
    <message>
        <source>I &amp;accept the terms of the license agreement.</source>
        <translation>Acei&amp;to os termos do contrato de licença.</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms of the license agreement.</source>
        <translation>&amp;Não aceito os termos do contrato de licença.</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message>
        <source>Installing</source>
        <translation>A instalar</translation>
    </message>
    <message>
        <source>Installation in progress. Do not turn off your computer.</source>
        <translation>Instalação em curso. Não desligue o computador.</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>A instalar...</translation>
    </message>
</context>
<context>
    <name>RebootPage</name>
    <message>
        <source>Installation Successful</source>
        <translation>Instalação efectuada com êxito</translation>
    </message>
    <message>
        <source>Installation Success</source>
        <translation>Instalação bem sucedida</translation>
    </message>
    <message>
        <source>&lt;b&gt;Installation Complete&lt;/b&gt;</source>
        <translation>&lt;b&gt;Instalação concluída&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo has successfully installed. Before you can use the program, you must restart your computer.&lt;/html&gt;</source>
        <translation>&lt;html&gt;O Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo foi instalado com êxito. Antes de poder utilizar o programa, tem de reiniciar o computador.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Yes, I want to restart my computer now.</source>
        <translation>&amp;Sim, pretendo reiniciar o computador agora.</translation>
    </message>
    <message>
        <source>&amp;No, I will restart my computer later.</source>
        <translation>&amp;Não, reiniciarei o computador mais tarde.</translation>
    </message>
    <message>
        <source>&lt;b&gt;(Please note: Backups will not run until the system has been restarted.)&lt;/b&gt;</source>
        <translation>&lt;b&gt;(Nota: as cópias de segurança só serão executadas depois de o sistema ser reiniciado.)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Click Finish to complete setup.</source>
        <translation>Clique em Concluir para terminar a instalação.</translation>
    </message>
    <message>
        <source>Please immediately reboot your computer. Backups will not be performed until the system has been restarted.</source>
        <translation>Reinicie o computador imediatamente. As cópias de segurança não serão efectuadas até o sistema ser reiniciado.</translation>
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
        <translation>Tipo de instalação</translation>
    </message>
    <message>
        <source>Select an installation type.</source>
        <translation>Seleccione um tipo de instalação.</translation>
    </message>
    <message>
        <source>Select your desired installation type from the options below:</source>
        <translation>Seleccione o tipo de instalação pretendido nas opções abaixo:</translation>
    </message>
    <message>
        <source>C&amp;omplete</source>
        <translation>C&amp;ompleta</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>&amp;Personalizada</translation>
    </message>
    <message>
        <source>Install with default settings.</source>
        <translation>Instalar com as definições predefinidas.</translation>
    </message>
    <message>
        <source>Install with user-specified settings.</source>
        <translation>Instalar com as definições escolhidas pelo utilizador.</translation>
    </message>
</context>
<context>
    <name>UpgradePage</name>
    <message>
        <source>&lt;b&gt;Welcome to the upgrade wizard for Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo&lt;/b&gt;</source>
        <translation>&lt;b&gt;Bem-vindo ao assistente de actualização do Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;This wizard upgrades your Tarnwell&amp;reg; Tenvo installation. To continue, click Next.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Este assistente actualiza a sua instalação do Tarnwell&amp;reg; Tenvo. Para continuar, clique em Seguinte.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Newer Version Installed</source>
        <translation>Versão mais recente instalada</translation>
    </message>
    <message>
        <source>&lt;html&gt;The wizard has detected an installed version of Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo that is newer than this version. Setup will abort. If a downgrade to this previous version is desired, uninstall the existing version and then restart the wizard.&lt;/html&gt;</source>
        <translation>&lt;html&gt;O assistente detectou uma versão instalada do Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo mais recente do que esta. A instalação será interrompida. Se pretender voltar a esta versão anterior, desinstale a versão existente e volte a iniciar o assistente.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Seguinte</translation>
    </message>
</context>
</TS>

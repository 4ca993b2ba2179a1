<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ConclusionPage</name>
    <message>
        <source>Click Finish to complete setup.</source>
        <translation>Haga clic en Finalizar para completar la instalación.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Installation Incomplete&lt;/b&gt;</source>
        <translation>&lt;b&gt;Instalación no completada&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;The installation of Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo did not complete. Setup ended with error code %1.&lt;/html&gt;</source>
        <translation>&lt;html&gt;La instalación de Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo no se ha completado. El programa de instalación terminó con el código de error %1.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Installation Complete&lt;/b&gt;</source>
        <translation>&lt;b&gt;Instalación completada&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo has successfully installed.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo se ha instalado correctamente.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo has successfully installed .&lt;/html&gt;</source>
        <translation>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo se ha instalado correctamente .&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>DestinationPage</name>
    <message>
        <source>Select Folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>Installation Location</source>
        <translation>Ubicación de la instalación</translation>
    </message>
    <message>
        <source>Select an installation folder.</source>
        <translation>Seleccione una carpeta de instalación.</translation>
    </message>
    <message>
        <source>&lt;html&gt;Install Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo to:&lt;/html&gt;</source>
        <translation>&lt;html&gt;Instalar Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo en:&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Cambiar</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Predeterminada</translation>
    </message>
</context>
<context>
    <name>ExtractPage</name>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>Extracting Installation Files</source>
        <translation>Extrayendo los archivos de instalación</translation>
    </message>
    <message>
        <source>Wait for file extraction.</source>
        <translation>Espere mientras se extraen los archivos.</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <translation>Extrayendo...</translation>
    </message>
</context>
<context>
    <name>FeaturesPage</name>
    <message>
        <source>Management Console</source>
        <translation>Consola de administración</translation>
    </message>
    <message>
        <source>Backup Agent</source>
        <translation>Agente de copia de seguridad</translation>
    </message>
    <message>
        <source>SnapShot Driver</source>
        <translation>Controlador SnapShot</translation>
    </message>
    <message>
        <source>Mount Services</source>
        <translation>Servicios de montaje</translation>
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
        <translation>Herramienta KQDiagnostic</translation>
    </message>
    <message>
        <source>Select Features</source>
        <translation>Seleccionar características</translation>
    </message>
    <message>
        <source>Select the features to be installed.</source>
        <translation>Seleccione las características que se instalarán.</translation>
    </message>
    <message>
        <source>Select the features you want to install. Deselect any features you do not want to install.</source>
        <translation>Seleccione las características que desea instalar. Anule la selección de las que no desea instalar.</translation>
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
        <translation>Listo para instalar</translation>
    </message>
    <message>
        <source>Begin installation.</source>
        <translation>Iniciar la instalación.</translation>
    </message>
    <message>
        <source>Click Install to begin the installation.

To review or change installation settings, click Back. Click Cancel to exit.</source>
        <translation>Haga clic en Instalar para iniciar la instalación.

Para revisar o cambiar la configuración de la instalación, haga clic en Atrás. Haga clic en Cancelar para salir.</translation>
    </message>
</context>
<context>
    <name>InstallWizard</name>
    <message>
        <source>Orvenda Tarnwell Tenvo Setup Wizard</source>
        <translation>Asistente de instalación de Orvenda Tarnwell Tenvo</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Finalizar</translation>
    </message>
</context>
<context>
    <name>IntroPage</name>
    <message>
        <source>&lt;b&gt;Welcome to the installation wizard for Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Bienvenido al asistente de instalación de Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;This wizard installs Tarnwell&amp;reg; Tenvo on your computer. To continue, click Next.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Este asistente instala Tarnwell&amp;reg; Tenvo en su equipo. Para continuar, haga clic en Siguiente.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
</context>
<context>
    <name>KQDiagEULAPage</name>
    <message>
        <source>KQDiagnostic License Agreement</source>
        <translation>Contrato de licencia de KQDiagnostic</translation>
    </message>
    <message>
        <source>Please read the following license agreement.</source>
        <translation>Lea el siguiente contrato de licencia.</translation>
    </message>
    <message>
        <source>Installation of the KQDiagnostic Tool requires acceptance of this additional license agreement.
Please read and accept the license agreement, or deselect KQDiagnostic installation.</source>
        <translation>La instalación de la herramienta KQDiagnostic requiere la aceptación de este contrato de licencia adicional.
Lea y acepte el contrato de licencia, o anule la selección de la instalación de KQDiagnostic.</translation>
    </message>
    <message>
        <source>I &amp;accept the terms of the license agreement.</source>
        <translation>Acep&amp;to los términos del contrato de licencia.</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms of the license agreement.</source>
        <translation>&amp;No acepto los términos del contrato de licencia.</translation>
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
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Ejecutar</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>&amp;Omitir</translation>
    </message>
    <message>
        <source>System Diagnostic</source>
        <translation>Diagnóstico del sistema</translation>
    </message>
    <message>
        <source>Please run a system compatibility diagnostic.</source>
        <translation>Ejecute un diagnóstico de compatibilidad del sistema.</translation>
    </message>
    <message>
        <source>We recommend that you run a system compatibility diagnostic before installing.
The diagnostic runs in a new window and shows its results there,
with instructions for resolving any configuration issues it finds.
Please follow those instructions before you create your first backup.</source>
        <translation>Le recomendamos ejecutar un diagnóstico de compatibilidad del sistema antes de la instalación.
El diagnóstico se ejecuta en una ventana nueva y muestra allí sus resultados,
con instrucciones para resolver los problemas de configuración que encuentre.
Siga esas instrucciones antes de crear su primera copia de seguridad.</translation>
    </message>
    <message>
        <source>I &amp;accept the terms of the license agreement. Run diagnostic. (Recommended)</source>
        <translation>Acep&amp;to los términos del contrato de licencia. Ejecutar el diagnóstico. (Recomendado)</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms of the license agreement. Skip diagnostic.</source>
        <translation>&amp;No acepto los términos del contrato de licencia. Omitir el diagnóstico.</translation>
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
        <translation>Contrato de licencia de KQDiagnostic</translation>
    </message>
    <message>
        <source>Please read the following license agreement.</source>
        <translation>Lea el siguiente contrato de licencia.</translation>
    </message>
    <message>
        <source>Use of the KQDiagnostic Tool requires acceptance of this additional license agreement.
Please read and accept the license agreement. If the license agreement is declined,
KQDiagnostic will be removed from this machine.</source>
        <translation>El uso de la herramienta KQDiagnostic requiere la aceptación de este contrato de licencia adicional.
Lea y acepte el contrato de licencia. Si rechaza el contrato de licencia,
KQDiagnostic se quitará de este equipo.</translation>
    </message>
    <message>
        <source>I &amp;accept the terms of the license agreement.</source>
        <translation>Acep&amp;to los términos del contrato de licencia.</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms of the license agreement.</source>
        <translation>&amp;No acepto los términos del contrato de licencia.</translation>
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
        <translation>Idioma de instalación</translation>
    </message>
    <message>
        <source>Select the language to use for installation.</source>
        <translation>Seleccione el idioma de la instalación.</translation>
    </message>
    <message>
        <source>Compatibility Issue</source>
        <translation>Problema de compatibilidad</translation>
    </message>
    <message>
        <source>&lt;html&gt;The wizard has found snapman.sys on this computer. This driver belongs to Acronis&amp;reg; True Image&amp;trade;, which has known compatibility issues with Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo.&lt;br&gt;&lt;br&gt;Uninstall Acronis True Image before you install Tarnwell Tenvo. Knowledge base article 1207 on support.orvenda.com describes how to remove snapman.&lt;/html&gt;</source>
        <translation>&lt;html&gt;El asistente ha encontrado snapman.sys en este equipo. Este controlador pertenece a Acronis&amp;reg; True Image&amp;trade;, que tiene problemas de compatibilidad conocidos con Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo.&lt;br&gt;&lt;br&gt;Desinstale Acronis True Image antes de instalar Tarnwell Tenvo. El artículo 1207 de la base de conocimientos de support.orvenda.com explica cómo eliminar snapman.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>LicensePage</name>
    <message>
        <source>License Agreement</source>
        <translation>Contrato de licencia</translation>
    </message>
    <message>
        <source>Please read the following license agreement.</source>
        <translation>Lea el siguiente contrato de licencia.</translation>
    </message>
    <message>
        <source>I &amp;accept the terms of the license agreement.</source>
        <translation>Acep&amp;to los términos del contrato de licencia.</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms of the license agreement.</source>
        <translation>&amp;No acepto los términos del contrato de licencia.</translation>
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
        <translation>Instalando</translation>
    </message>
    <message>
        <source>Installation in progress. Do not turn off your computer.</source>
        <translation>Instalación en curso. No apague el equipo.</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Instalando...</translation>
    </message>
</context>
<context>
    <name>RebootPage</name>
    <message>
        <source>Installation Successful</source>
        <translation>Instalación realizada correctamente</translation>
    </message>
    <message>
        <source>Installation Success</source>
        <translation>Instalación correcta</translation>
    </message>
    <message>
        <source>&lt;b&gt;Installation Complete&lt;/b&gt;</source>
        <translation>&lt;b&gt;Instalación completada&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo has successfully installed. Before you can use the program, you must restart your computer.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo se ha instalado correctamente. Antes de poder usar el programa, debe reiniciar el equipo.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Yes, I want to restart my computer now.</source>
        <translation>&amp;Sí, quiero reiniciar el equipo ahora.</translation>
    </message>
    <message>
        <source>&amp;No, I will restart my computer later.</source>
        <translation>&amp;No, reiniciaré el equipo más tarde.</translation>
    </message>
    <message>
        <source>&lt;b&gt;(Please note: Backups will not run until the system has been restarted.)&lt;/b&gt;</source>
        <translation>&lt;b&gt;(Nota: las copias de seguridad no se ejecutarán hasta que se reinicie el sistema.)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Click Finish to complete setup.</source>
        <translation>Haga clic en Finalizar para completar la instalación.</translation>
    </message>
    <message>
        <source>Please immediately reboot your computer. Backups will not be performed until the system has been restarted.</source>
        <translation>Reinicie el equipo inmediatamente. No se realizarán copias de seguridad hasta que se reinicie el sistema.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>SetupPage</name>
    <message>
        <source>Installation Type</source>
        <translation>Tipo de instalación</translation>
    </message>
    <message>
        <source>Select an installation type.</source>
        <translation>Seleccione un tipo de instalación.</translation>
    </message>
    <message>
        <source>Select your desired installation type from the options below:</source>
        <translation>Seleccione el tipo de instalación que desee entre las siguientes opciones:</translation>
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
        <translation>Instalar con la configuración predeterminada.</translation>
    </message>
    <message>
        <source>Install with user-specified settings.</source>
        <translation>Instalar con la configuración elegida por el usuario.</translation>
    </message>
</context>
<context>
    <name>UpgradePage</name>
    <message>
        <source>&lt;b&gt;Welcome to the upgrade wizard for Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo&lt;/b&gt;</source>
        <translation>&lt;b&gt;Bienvenido al asistente de actualización de Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;This wizard upgrades your Tarnwell&amp;reg; Tenvo installation. To continue, click Next.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Este asistente actualiza su instalación de Tarnwell&amp;reg; Tenvo. Para continuar, haga clic en Siguiente.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Newer Version Installed</source>
        <translation>Hay una versión más reciente instalada</translation>
    </message>
    <message>
        <source>&lt;html&gt;The wizard has detected an installed version of Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo that is newer than this version. Setup will abort. If a downgrade to this previous version is desired, uninstall the existing version and then restart the wizard.&lt;/html&gt;</source>
        <translation>&lt;html&gt;El asistente ha detectado una versión instalada de Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo más reciente que esta. La instalación se cancelará. Si desea volver a esta versión anterior, desinstale la versión existente y vuelva a iniciar el asistente.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
</context>
</TS>

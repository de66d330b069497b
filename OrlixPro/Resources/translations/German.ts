<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AutoUpdate</name>
    <message>
        <source>Unable to check for updates. Please check your network connection and try again.</source>
        <translation>Es konnte nicht nach Updates gesucht werden. Bitte überprüfen Sie Ihre Netzwerkverbindung und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>CAbout</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Free up space on your iPhone and iPad, and erase private data for good.</source>
        <translation>Schaffen Sie Platz auf iPhone und iPad und löschen Sie private Daten endgültig.</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>Corvane builds tools that keep the data on iPhone, iPad and Mac safe and the devices tidy. Users around the world rely on our software to clean, back up and protect what matters to them.</source>
        <translation>Corvane entwickelt Werkzeuge, die die Daten auf iPhone, iPad und Mac schützen und die Geräte aufgeräumt halten. Anwender in aller Welt verlassen sich auf unsere Software, um das zu bereinigen, zu sichern und zu schützen, was ihnen wichtig ist.</translation>
    </message>
    <message>
        <source>Support:</source>
        <translation>Support:</translation>
    </message>
    <message>
        <source>Home:</source>
        <translation>Startseite:</translation>
    </message>
    <message>
        <source>Third Party Module Copyright Notice</source>
        <translation>Urheberrechtshinweis zu Modulen von Drittanbietern</translation>
    </message>
</context>
<context>
    <name>CDevConnectGuide</name>
    <message>
        <source>Device Not Recognized</source>
        <translation>Gerät nicht erkannt</translation>
    </message>
    <message>
        <source>Unplug and re-plug in your device. Restart the program and connect again.</source>
        <translation>Trennen Sie Ihr Gerät und schließen Sie es erneut an. Starten Sie das Programm neu und verbinden Sie es noch einmal.</translation>
    </message>
    <message>
        <source>Check the USB connection, try to connect to a different USB interface with your original USB cable.</source>
        <translation>Prüfen Sie die USB-Verbindung und versuchen Sie es mit dem Originalkabel an einem anderen USB-Anschluss.</translation>
    </message>
    <message>
        <source>Check if iTunes could recognize your device. Make sure iTunes can recognize it first.</source>
        <translation>Prüfen Sie, ob iTunes Ihr Gerät erkennt. Stellen Sie zuerst sicher, dass iTunes es erkennen kann.</translation>
    </message>
</context>
<context>
    <name>DevConnectNullView</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#484848;&quot;&gt;Please Connect Your iOS Device to PC&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#484848;&quot;&gt;Bitte verbinden Sie Ihr iOS-Gerät mit dem Computer&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#484848; text-decoration:none;&quot;&gt;Note:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#484848; text-decoration:none;&quot;&gt;Hinweis:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#787878;&quot;&gt;1. Enter passcode to unlock your device after you connect it to computer.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#787878;&quot;&gt;2. Please check the USB connection.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#787878;&quot;&gt;1. Geben Sie den Code ein, um Ihr Gerät zu entsperren, nachdem Sie es mit dem Computer verbunden haben.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#787878;&quot;&gt;2. Bitte prüfen Sie die USB-Verbindung.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:15pt; font-weight:100; text-decoration: none; color:#2990ff;&quot;&gt;Is your iDevice not being recognized?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:15pt; font-weight:100; text-decoration: none; color:#2990ff;&quot;&gt;Wird Ihr iOS-Gerät nicht erkannt?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>DevConnectView</name>
    <message>
        <source>Connecting the device, please wait for a moment...</source>
        <translation>Das Gerät wird verbunden, bitte warten Sie einen Moment ...</translation>
    </message>
</context>
<context>
    <name>DeviceConnectedPage</name>
    <message>
        <source>Your device is connected.</source>
        <translation>Ihr Gerät ist verbunden.</translation>
    </message>
</context>
<context>
    <name>LanguageSelectView</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Please select a language</source>
        <translation>Bitte wählen Sie eine Sprache</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The progam will restart to apply your changes. Please wait.</source>
        <translation>%1 wird neu gestartet, um Ihre Änderungen zu übernehmen. Bitte warten Sie.</translation>
    </message>
    <message>
        <source>The language setting could not be saved. The language stays unchanged.</source>
        <translation>Die Spracheinstellung konnte nicht gespeichert werden. Die Sprache bleibt unverändert.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Corvane Orlix Pro</source>
        <translation>Corvane Orlix Pro</translation>
    </message>
    <message>
        <source>Corvane Orlix</source>
        <translation>Corvane Orlix</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>1-Click
 Free Up Space</source>
        <translation>1-Klick
 Speicher freigeben</translation>
    </message>
    <message>
        <source>Erase All Data</source>
        <translation>Alle Daten
löschen</translation>
    </message>
    <message>
        <source>Erase Deleted Files</source>
        <translation>Gelöschte Dateien
löschen</translation>
    </message>
    <message>
        <source>Erase Private Data</source>
        <translation>Private Daten
löschen</translation>
    </message>
    <message>
        <source>Erase Private Fragments</source>
        <translation>Private Fragmente
löschen</translation>
    </message>
    <message>
        <source>If you leave, the scanning result won&apos;t be saved. Are you sure you want to leave?</source>
        <translation>Wenn Sie diese Seite verlassen, wird das Scan-Ergebnis nicht gespeichert. Möchten Sie die Seite wirklich verlassen?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Please unlock your device and trust the connection, then click OK.</source>
        <translation>Bitte entsperren Sie Ihr Gerät und vertrauen Sie der Verbindung. Klicken Sie dann auf OK.</translation>
    </message>
    <message>
        <source>(Note: If &quot;Trust&quot; option doesn&apos;t appear or it has been accepted but your device is not connected, please reconnect your device.)</source>
        <translation>(Hinweis: Wenn die Option &quot;Vertrauen&quot; nicht erscheint oder bereits bestätigt wurde, Ihr Gerät aber nicht verbunden ist, schließen Sie Ihr Gerät bitte erneut an.)</translation>
    </message>
    <message>
        <source>Connection Error! Please disconnect your device and reconnect it. Then unlock your device and wait for it to continue.  </source>
        <translation>Verbindungsfehler! Bitte trennen Sie Ihr Gerät und schließen Sie es erneut an. Entsperren Sie dann Ihr Gerät und warten Sie, bis es fortfährt.  </translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>UserOpen</name>
    <message>
        <source>The web page could not be opened in a web browser. You can copy its address and open it yourself:</source>
        <translation>Die Webseite konnte nicht in einem Webbrowser geöffnet werden. Sie können ihre Adresse kopieren und sie selbst öffnen:</translation>
    </message>
    <message>
        <source>%1 could not be opened because its program is missing or cannot be started:</source>
        <translation>%1 konnte nicht geöffnet werden, da das zugehörige Programm fehlt oder nicht gestartet werden kann:</translation>
    </message>
</context>
<context>
    <name>ZmEraseAllDataModel</name>
    <message>
        <source>Erase All Data</source>
        <translation>Alle Daten löschen</translation>
    </message>
</context>
<context>
    <name>ZmEraseDeletedFilesModel</name>
    <message>
        <source>Erase Deleted Files</source>
        <translation>Gelöschte Dateien löschen</translation>
    </message>
</context>
<context>
    <name>ZmEraseFragmentDataModel</name>
    <message>
        <source>Erase Private Fragments</source>
        <translation>Private Fragmente löschen</translation>
    </message>
</context>
<context>
    <name>ZmErasePrivateDataModel</name>
    <message>
        <source>Erase Private Data</source>
        <translation>Private Daten löschen</translation>
    </message>
</context>
<context>
    <name>ZmOneKeyClearModel</name>
    <message>
        <source>1-Click Free Up Space</source>
        <translation>Speicher mit 1 Klick freigeben</translation>
    </message>
</context>
</TS>

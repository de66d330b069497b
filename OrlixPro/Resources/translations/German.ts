<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AppManagerView</name>
    <message>
        <source>     Back</source>
        <translation>     Zurück</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Remove the selected apps?</source>
        <translation>Die ausgewählten Apps entfernen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AutoUpdate</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Update    </source>
        <translation>Software-Update    </translation>
    </message>
    <message>
        <source>Free up space and erase private data on your iPhone and iPad</source>
        <translation>Speicher freigeben und private Daten auf iPhone und iPad löschen</translation>
    </message>
    <message>
        <source>Checking for update now, please wait...  </source>
        <translation>Es wird nach Updates gesucht, bitte warten Sie ...  </translation>
    </message>
    <message>
        <source>No update is available.</source>
        <translation>Es ist kein Update verfügbar.</translation>
    </message>
    <message>
        <source>Unable to check for updates. Please check your network connection and try again.</source>
        <translation>Es konnte nicht nach Updates gesucht werden. Bitte überprüfen Sie Ihre Netzwerkverbindung und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>BookMarkView</name>
    <message>
        <source>BookMarkView</source>
        <translation>BookMarkView</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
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
    <message>
        <source>Copyright © 2026 Corvane. All rights reserved.</source>
        <translation>Copyright © 2026 Corvane. Alle Rechte vorbehalten.</translation>
    </message>
</context>
<context>
    <name>CDecodingCheckDig</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Your iTunes backup had been password-encrypted. Please enter your password here to decrypt it. </source>
        <translation>Ihr iTunes-Backup ist mit einem Passwort verschlüsselt. Bitte geben Sie hier Ihr Passwort ein, um es zu entschlüsseln. </translation>
    </message>
    <message>
        <source>  Password</source>
        <translation>  Passwort</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Password can not be empty!</source>
        <translation>Das Passwort darf nicht leer sein!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Warnung</translation>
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
    <name>CEraseDataWid</name>
    <message>
        <source>Warning: To avoid any damage to the device, please don&apos;t disconnect it while erasing.</source>
        <translation>Warnung: Trennen Sie das Gerät während des Löschens nicht, damit es keinen Schaden nimmt.</translation>
    </message>
    <message>
        <source>Erasing the selected data:</source>
        <translation>Die ausgewählten Daten werden gelöscht:</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Lesezeichen</translation>
    </message>
    <message>
        <source>Calendar, Reminder</source>
        <translation>Kalender, Erinnerungen</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>Anrufliste</translation>
    </message>
    <message>
        <source>Chrome</source>
        <translation>Chrome</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Firefox</source>
        <translation>Firefox</translation>
    </message>
    <message>
        <source>Instagram</source>
        <translation>Instagram</translation>
    </message>
    <message>
        <source>Kik</source>
        <translation>Kik</translation>
    </message>
    <message>
        <source>Kik Attachment</source>
        <translation>Kik-Anhänge</translation>
    </message>
    <message>
        <source>LINE</source>
        <translation>LINE</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>Messenger</source>
        <translation>Messenger</translation>
    </message>
    <message>
        <source>MsgAttach</source>
        <translation>Nachrichtenanhänge</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>NoteAttach</source>
        <translation>Notizanhänge</translation>
    </message>
    <message>
        <source>Photo &amp; Video</source>
        <translation>Fotos &amp; Videos</translation>
    </message>
    <message>
        <source>Safari Cache</source>
        <translation>Safari-Cache</translation>
    </message>
    <message>
        <source>Safari Cookie</source>
        <translation>Safari-Cookies</translation>
    </message>
    <message>
        <source>Safari History</source>
        <translation>Safari-Verlauf</translation>
    </message>
    <message>
        <source>Skype</source>
        <translation>Skype</translation>
    </message>
    <message>
        <source>Snapchat</source>
        <translation>Snapchat</translation>
    </message>
    <message>
        <source>Spotify</source>
        <translation>Spotify</translation>
    </message>
    <message>
        <source>Tango</source>
        <translation>Tango</translation>
    </message>
    <message>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <source>Twitter</source>
        <translation>Twitter</translation>
    </message>
    <message>
        <source>Viber</source>
        <translation>Viber</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>Sprachmemos</translation>
    </message>
    <message>
        <source>WeChat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>WeChat Attachment</source>
        <translation>WeChat-Anhänge</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>Whats AppAttach</source>
        <translation>WhatsApp-Anhänge</translation>
    </message>
    <message>
        <source>YouTube</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>Erasing the selected app fragments:</source>
        <translation>Die ausgewählten App-Fragmente werden gelöscht:</translation>
    </message>
</context>
<context>
    <name>CImageShowWid</name>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
</context>
<context>
    <name>CacheCleanProcessView</name>
    <message>
        <source>Clearing temporary files. Please do not use the device to avoid any problems.</source>
        <translation>Temporäre Dateien werden bereinigt. Bitte verwenden Sie das Gerät nicht, um Probleme zu vermeiden.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>About %1 Minute(s)</source>
        <translation>Etwa %1 Minute(n)</translation>
    </message>
    <message>
        <source>If you stop clearing, some data won&apos;t be deleted. Are you sure you want to stop?</source>
        <translation>Wenn Sie die Bereinigung stoppen, werden einige Daten nicht gelöscht. Möchten Sie wirklich stoppen?</translation>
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
</context>
<context>
    <name>CallLogView</name>
    <message>
        <source>CallLogView</source>
        <translation>CallLogView</translation>
    </message>
    <message>
        <source>incoming</source>
        <translation>eingehend</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>ausgehend</translation>
    </message>
    <message>
        <source>outgoing facetime</source>
        <translation>ausgehend FaceTime</translation>
    </message>
    <message>
        <source>incoming facetime missed</source>
        <translation>eingehend FaceTime verpasst</translation>
    </message>
    <message>
        <source>incoming missed</source>
        <translation>eingehend verpasst</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Dauer</translation>
    </message>
</context>
<context>
    <name>CallendarView</name>
    <message>
        <source>CallendarView</source>
        <translation>Kalenderansicht</translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>Titel: </translation>
    </message>
    <message>
        <source>Note: </source>
        <translation>Notiz: </translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
</context>
<context>
    <name>CompleteEraseView</name>
    <message>
        <source>Start unrecoverable erasing...               </source>
        <translation>Unwiderrufliches Löschen beginnt...               </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;1. You may get the notice &amp;quot;Storage Almost Full&amp;quot; prompt on the device. Please don&apos;t worry, tap &amp;quot;Done&amp;quot; to continue.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;1. Auf dem Gerät erscheint eventuell die Meldung &amp;quot;Speicher fast voll&amp;quot;. Keine Sorge, tippen Sie auf &amp;quot;Fertig&amp;quot;, um fortzufahren.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>2. Please don&apos;t disconnect the device.</source>
        <translation>2. Bitte trennen Sie das Gerät nicht.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Sorry, Fill failed!(Error code: %1)</source>
        <translation>Das Überschreiben ist leider fehlgeschlagen! (Fehlercode: %1)</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop the unrecoverable erasing process. Are you sure you want to stop now?</source>
        <translation>Ein Abbruch des unwiderruflichen Löschens kann Ihre Daten oder Ihr Gerät beschädigen. Möchten Sie jetzt wirklich abbrechen?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>ContactView</name>
    <message>
        <source>ContactView</source>
        <translation>Kontaktansicht</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:15px; font-weight:100; text-decoration: none; color:#2990ff;&quot;&gt;Is your iDevice not being recognized?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:15px; font-weight:100; text-decoration: none; color:#2990ff;&quot;&gt;Wird Ihr iOS-Gerät nicht erkannt?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
    <name>DeviceInfoWidget</name>
    <message>
        <source>Total</source>
        <translation>gesamt</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>frei</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>belegt</translation>
    </message>
</context>
<context>
    <name>DeviceRestartView</name>
    <message>
        <source>Erasing data, please wait...</source>
        <translation>Daten werden gelöscht, bitte warten...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Erasing data...</source>
        <translation>Daten werden gelöscht...</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop. Are you sure you want to stop now?</source>
        <translation>Ein Abbruch kann Ihre Daten oder Ihr Gerät beschädigen. Möchten Sie jetzt wirklich abbrechen?</translation>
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
        <source>Cancelling, please wait a moment ...</source>
        <translation>Wird abgebrochen, bitte einen Moment warten ...</translation>
    </message>
    <message>
        <source>Restarting, please unlock your device after it restarts...</source>
        <translation>Neustart läuft, bitte entsperren Sie Ihr Gerät nach dem Neustart...</translation>
    </message>
    <message>
        <source>Next Process: Finish</source>
        <translation>Nächster Schritt: Fertig</translation>
    </message>
    <message>
        <source>Next Process: Unrecoverable Erasure</source>
        <translation>Nächster Schritt: Unwiderrufliches Löschen</translation>
    </message>
    <message>
        <source>Data Erasing Failed</source>
        <translation>Löschen der Daten fehlgeschlagen</translation>
    </message>
    <message>
        <source>Your iDevice doesn&apos;t have enough storage to process data. Please free up your device space and try it again. (Error code: %1)</source>
        <translation>Ihr iDevice hat nicht genug Speicher, um die Daten zu verarbeiten. Bitte geben Sie Speicherplatz auf dem Gerät frei und versuchen Sie es erneut. (Fehlercode: %1)</translation>
    </message>
    <message>
        <source>Orlix Pro could not erase your device because it&apos;s locked with a passcode. You must enter your passcode on the device before it can be erased. (Error code: %1)</source>
        <translation>Orlix Pro konnte Ihr Gerät nicht löschen, weil es mit einem Code gesperrt ist. Sie müssen den Code auf dem Gerät eingeben, bevor es gelöscht werden kann. (Fehlercode: %1)</translation>
    </message>
    <message>
        <source>Data erasing failed for unknown reason. Please restart the program and try it again. (Error code: %1)</source>
        <translation>Das Löschen der Daten ist aus unbekanntem Grund fehlgeschlagen. Bitte starten Sie das Programm neu und versuchen Sie es erneut. (Fehlercode: %1)</translation>
    </message>
    <message>
        <source>There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to fix. Make sure you have the latest version of iTunes and try it again. (Error code: %1)</source>
        <translation>Möglicherweise liegt ein unbekannter Fehler mit iTunes vor. Bitte deinstallieren Sie iTunes und installieren Sie es neu. Stellen Sie sicher, dass Sie die neueste Version von iTunes haben, und versuchen Sie es erneut. (Fehlercode: %1)</translation>
    </message>
    <message>
        <source>Connection timeout! Please disconnect your device and reconnect it. Then unlock your device and click &quot;OK&quot; to continue. </source>
        <translation>Zeitüberschreitung der Verbindung! Bitte trennen Sie Ihr Gerät und schließen Sie es wieder an. Entsperren Sie dann Ihr Gerät und klicken Sie auf „OK“, um fortzufahren. </translation>
    </message>
    <message>
        <source>Analyzing data, please wait...</source>
        <translation>Daten werden analysiert, bitte warten...</translation>
    </message>
    <message>
        <source>Next Process: Restart Device</source>
        <translation>Nächster Schritt: Gerät neu starten</translation>
    </message>
    <message>
        <source>Your device is restarting to finish the erase. It can no longer be stopped.</source>
        <translation>Ihr Gerät wird neu gestartet, um das Löschen abzuschließen. Der Vorgang kann nicht mehr abgebrochen werden.</translation>
    </message>
</context>
<context>
    <name>EraseAllDataFailureView</name>
    <message>
        <source>Operation error</source>
        <translation>Vorgangsfehler</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Why failed?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Warum fehlgeschlagen?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Data Deletion</source>
        <translation>Datenlöschung</translation>
    </message>
    <message>
        <source>Data Erasure</source>
        <translation>Datenvernichtung</translation>
    </message>
    <message>
        <source>        Failed to erase some of the data: </source>
        <translation>        Einige Daten konnten nicht gelöscht werden: </translation>
    </message>
    <message>
        <source>             Erase private data and system settings</source>
        <translation>             Private Daten und Systemeinstellungen löschen</translation>
    </message>
    <message>
        <source>             Fill the empty space on the device</source>
        <translation>             Freien Speicher auf dem Gerät auffüllen</translation>
    </message>
    <message>
        <source>   Home</source>
        <translation>   Start</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Operation stopped by user</source>
        <translation>Vorgang vom Benutzer abgebrochen</translation>
    </message>
</context>
<context>
    <name>EraseAllDataFinishedView</name>
    <message>
        <source>All the data has been erased.</source>
        <translation>Alle Daten wurden gelöscht.</translation>
    </message>
    <message>
        <source>Please set up your device to access it.</source>
        <translation>Bitte richten Sie Ihr Gerät ein, um es wieder zu verwenden.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Share it with your friends:</source>
        <translation>Mit Freunden teilen:</translation>
    </message>
    <message>
        <source>Corvane Orlix frees up space on my iPhone and erases my private data for good.</source>
        <translation>Corvane Orlix schafft Platz auf meinem iPhone und löscht meine privaten Daten endgültig.</translation>
    </message>
</context>
<context>
    <name>EraseAllDataProcessView</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Scanning, please wait...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Analyse läuft, bitte warten...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Scanning, please wait...</source>
        <translation>Analyse läuft, bitte warten...</translation>
    </message>
    <message>
        <source>Restarting, please unlock your device after it restarts...</source>
        <translation>Neustart läuft, bitte entsperren Sie Ihr Gerät nach dem Neustart...</translation>
    </message>
    <message>
        <source>Erasing, please wait...</source>
        <translation>Löschen läuft, bitte warten...</translation>
    </message>
    <message>
        <source>Next Process: Restart Device</source>
        <translation>Nächster Schritt: Gerät neu starten</translation>
    </message>
    <message>
        <source>It may damage your data or device, if you stop. Are you sure you want to stop now?</source>
        <translation>Ein Abbruch kann Ihre Daten oder Ihr Gerät beschädigen. Möchten Sie jetzt wirklich abbrechen?</translation>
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
        <source>Cancelling, please wait a moment ...</source>
        <translation>Wird abgebrochen, bitte einen Moment warten ...</translation>
    </message>
    <message>
        <source>Connection timeout! Please disconnect your device and reconnect it. Then unlock your device and click &quot;OK&quot; to continue.</source>
        <translation>Zeitüberschreitung der Verbindung! Bitte trennen Sie Ihr Gerät und schließen Sie es wieder an. Entsperren Sie dann Ihr Gerät und klicken Sie auf „OK“, um fortzufahren.</translation>
    </message>
    <message>
        <source>The backup is complete and the erase has begun. It can no longer be stopped.</source>
        <translation>Die Sicherung ist abgeschlossen, das Löschen hat begonnen. Der Vorgang kann nicht mehr abgebrochen werden.</translation>
    </message>
</context>
<context>
    <name>EraseAllDataView</name>
    <message>
        <source>Erase All Data</source>
        <translation>Alle Daten löschen</translation>
    </message>
    <message>
        <source>1. Please close all background apps, such as Music, Navigation, etc.</source>
        <translation>1. Bitte schließen Sie alle Apps im Hintergrund, z. B. Musik, Navigation usw.</translation>
    </message>
    <message>
        <source>2. If there are any apps updating on the device, please wait for them to complete.</source>
        <translation>2. Falls auf dem Gerät gerade Apps aktualisiert werden, warten Sie bitte, bis dies abgeschlossen ist.</translation>
    </message>
    <message>
        <source>3. Please make sure you have backed up any needed data.</source>
        <translation>3. Bitte stellen Sie sicher, dass Sie alle benötigten Daten gesichert haben.</translation>
    </message>
    <message>
        <source>Security Level:</source>
        <translation>Sicherheitsstufe:</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Please type</source>
        <translation>Bitte geben Sie</translation>
    </message>
    <message>
        <source>&apos;delete&apos;</source>
        <translation>&apos;löschen&apos;</translation>
    </message>
    <message>
        <source>to confirm.</source>
        <translation>zur Bestätigung ein.</translation>
    </message>
    <message>
        <source>     Home</source>
        <translation>     Start</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Jetzt löschen</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;%1&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;%1&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>löschen</translation>
    </message>
    <message>
        <source>Sorry, the input is not correct. Please type &quot;delete&quot; again.</source>
        <translation>Die Eingabe ist leider nicht korrekt. Bitte geben Sie erneut &quot;löschen&quot; ein.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>This will completely erase all data of your device. Are you sure you want to continue?</source>
        <translation>Dadurch werden alle Daten Ihres Geräts vollständig gelöscht. Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>EraseDataView</name>
    <message>
        <source>Erasing data...</source>
        <translation>Daten werden gelöscht...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop erasing. Are you sure you want to stop now?</source>
        <translation>Ein Abbruch des Löschens kann Ihre Daten oder Ihr Gerät beschädigen. Möchten Sie wirklich jetzt abbrechen?</translation>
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
</context>
<context>
    <name>EraseSafeConfirm</name>
    <message>
        <source>Erase Deleted Files</source>
        <translation>Gelöschte Dateien löschen</translation>
    </message>
    <message>
        <source>1. Please close all background apps, such as Music, Navigation, etc.</source>
        <translation>1. Bitte schließen Sie alle Apps im Hintergrund, z. B. Musik, Navigation usw.</translation>
    </message>
    <message>
        <source>2. If there are any apps updating on the device, please wait for them to complete.</source>
        <translation>2. Falls auf dem Gerät gerade Apps aktualisiert werden, warten Sie bitte, bis dies abgeschlossen ist.</translation>
    </message>
    <message>
        <source>3. Please make sure you have backed up any needed data.</source>
        <translation>3. Bitte stellen Sie sicher, dass Sie alle benötigten Daten gesichert haben.</translation>
    </message>
    <message>
        <source>Security Level:</source>
        <translation>Sicherheitsstufe:</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Please type</source>
        <translation>Bitte geben Sie</translation>
    </message>
    <message>
        <source>&apos;delete&apos;</source>
        <translation>&apos;löschen&apos;</translation>
    </message>
    <message>
        <source>to confirm.</source>
        <translation>zur Bestätigung ein.</translation>
    </message>
    <message>
        <source>      Back</source>
        <translation>      Zurück</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Jetzt löschen</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>löschen</translation>
    </message>
    <message>
        <source>Sorry, the input is not correct. Please type &quot;delete&quot; again.</source>
        <translation>Die Eingabe ist leider nicht korrekt. Bitte geben Sie erneut &quot;löschen&quot; ein.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>It will need about %1 minutes to erase data. If you stop when erasing, it may damage your device.  Are you sure to continue?</source>
        <translation>Das Löschen der Daten dauert etwa %1 Minuten. Wenn Sie das Löschen abbrechen, kann Ihr Gerät Schaden nehmen.  Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Error index when posting task:%1</source>
        <translation>Falscher Index beim Auftrag:%1</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>It will need about %1 minutes to erase data. At the Low level these apps are not erased: %2. If you stop when erasing, it may damage your device.  Are you sure to continue?</source>
        <translation>Das Löschen der Daten dauert etwa %1 Minuten. Auf der niedrigen Stufe werden diese Apps nicht gelöscht: %2. Wenn Sie das Löschen abbrechen, kann Ihr Gerät Schaden nehmen.  Möchten Sie wirklich fortfahren?</translation>
    </message>
</context>
<context>
    <name>EraseTabPage</name>
    <message>
        <source>Note: To permanently erase iPhone data, please &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;disable Find My iPhone&lt;/span&gt;&lt;/a&gt; first.</source>
        <translation>Hinweis: Um iPhone-Daten dauerhaft zu löschen, &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;deaktivieren Sie bitte zuerst „Mein iPhone suchen“&lt;/span&gt;&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Please set up and activate your device first before you use any other function.</source>
        <translation>Bitte richten Sie Ihr Gerät ein und aktivieren Sie es, bevor Sie eine andere Funktion verwenden.</translation>
    </message>
    <message>
        <source>Password is not correct!</source>
        <translation>Das Passwort ist nicht korrekt!</translation>
    </message>
    <message>
        <source>your device has not been activated,please set your device!</source>
        <translation>Ihr Gerät wurde nicht aktiviert, bitte richten Sie Ihr Gerät ein!</translation>
    </message>
</context>
<context>
    <name>EraseTipDialog</name>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Please disable &quot;Find My iPhone&quot; on your device before you continue.</source>
        <translation>Bitte deaktivieren Sie &quot;Mein iPhone suchen&quot; auf Ihrem Gerät, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://%1/&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;How do I turn off &quot;Find My iPhone&quot;?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://%1/&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Wie deaktiviere ich &quot;Mein iPhone suchen&quot;?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://%1/&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;This popup still appears even when &quot;Find My iPhone&quot; has been disabled?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://%1/&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Dieser Hinweis erscheint weiterhin, obwohl &quot;Mein iPhone suchen&quot; deaktiviert ist?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>If you can&apos;t turn off &quot;Find My iPhone&quot;, plesae try &lt;a href=&quot;https://%1/&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Corvane Keyzap&lt;/span&gt;&lt;/a&gt; to remove it.</source>
        <translation>Wenn Sie &quot;Mein iPhone suchen&quot; nicht deaktivieren können, entfernen Sie es mit &lt;a href=&quot;https://%1/&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Corvane Keyzap&lt;/span&gt;&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>You must enter your password to unlock your device before continuing with Corvane Orlix Pro.</source>
        <translation>Bitte geben Sie Ihren Code ein, um Ihr Gerät zu entsperren, bevor Sie mit Corvane Orlix Pro fortfahren.</translation>
    </message>
</context>
<context>
    <name>ErasingReturnView</name>
    <message>
        <source>Stopped by user</source>
        <translation>Vom Benutzer abgebrochen</translation>
    </message>
    <message>
        <source>Data Deletion</source>
        <translation>Datenlöschung</translation>
    </message>
    <message>
        <source>Data Erasure</source>
        <translation>Datenvernichtung</translation>
    </message>
    <message>
        <source>      Home</source>
        <translation>      Start</translation>
    </message>
</context>
<context>
    <name>ExportFolderChoice</name>
    <message>
        <source>Open Directory</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>There is no write permission for this folder, please change to another one.</source>
        <translation>Für diesen Ordner fehlt die Schreibberechtigung. Bitte wählen Sie einen anderen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>FillDataProcessView</name>
    <message>
        <source>Start unrecoverable erasing...               </source>
        <translation>Unwiderrufliches Löschen beginnt...               </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>1. You may see a &quot;Storage Almost Full&quot; prompt on the device. Please don&apos;t worry, tap “Done” to continue.</source>
        <translation>1. Auf dem Gerät erscheint eventuell die Meldung „Speicher fast voll“. Keine Sorge, tippen Sie auf „Fertig“, um fortzufahren.</translation>
    </message>
    <message>
        <source>2. Please don&apos;t disconnect the device.</source>
        <translation>2. Bitte trennen Sie das Gerät nicht.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop the unrecoverable erasing process. Are you sure you want to stop now?</source>
        <translation>Ein Abbruch des unwiderruflichen Löschens kann Ihre Daten oder Ihr Gerät beschädigen. Möchten Sie jetzt wirklich abbrechen?</translation>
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
</context>
<context>
    <name>ImageCompressionFinshed</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Share it with your friends:</source>
        <translation>Mit Freunden teilen:</translation>
    </message>
    <message>
        <source>Want to transfer music between iDevice and PC/iTunes,</source>
        <translation>Möchten Sie Musik zwischen iDevice und PC/iTunes übertragen,</translation>
    </message>
    <message>
        <source>check Corvane Pellway</source>
        <translation>probieren Sie Corvane Pellway</translation>
    </message>
    <message>
        <source>Congratulations! Cleanup completed.</source>
        <translation>Herzlichen Glückwunsch! Die Bereinigung ist abgeschlossen.</translation>
    </message>
    <message>
        <source>Cleanup stopped!</source>
        <translation>Bereinigung gestoppt!</translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation>wurde freigegeben!</translation>
    </message>
    <message>
        <source>Compression stopped!</source>
        <translation>Komprimierung gestoppt!</translation>
    </message>
    <message>
        <source>Congratulations! Deleted successfully.</source>
        <translation>Herzlichen Glückwunsch! Erfolgreich gelöscht.</translation>
    </message>
    <message>
        <source>Congratulations! Exported successfully.</source>
        <translation>Herzlichen Glückwunsch! Erfolgreich exportiert.</translation>
    </message>
    <message>
        <source>There is no large file to be deleted on your device.</source>
        <translation>Auf Ihrem Gerät gibt es keine großen Dateien zum Löschen.</translation>
    </message>
    <message>
        <source>has been released.</source>
        <translation>wurde freigegeben.</translation>
    </message>
    <message>
        <source>All selected apps have been removed.</source>
        <translation>Alle ausgewählten Apps wurden entfernt.</translation>
    </message>
    <message>
        <source>Open Backup Folder</source>
        <translation>Sicherungsordner öffnen</translation>
    </message>
    <message>
        <source>Open Export Folder</source>
        <translation>Exportordner öffnen</translation>
    </message>
    <message>
        <source>%1 app(s) removed, %2 failed.</source>
        <translation>%1 App(s) entfernt, %2 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Compression failed!</source>
        <translation>Komprimierung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Export failed!</source>
        <translation>Export fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Deletion failed!</source>
        <translation>Löschen fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Cleanup failed!</source>
        <translation>Bereinigung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>%1 file(s) removed, %2 failed.</source>
        <translation>%1 Datei(en) entfernt, %2 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>%1 photo(s) compressed, %2 failed.</source>
        <translation>%1 Foto(s) komprimiert, %2 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>%1 file(s) exported, %2 failed.</source>
        <translation>%1 Datei(en) exportiert, %2 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>%1 file(s) deleted, %2 failed.</source>
        <translation>%1 Datei(en) gelöscht, %2 fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>ImageCompressionScanReslut</name>
    <message>
        <source>Before (26MB)</source>
        <translation>Vorher (26MB)</translation>
    </message>
    <message>
        <source>After (1.2MB)</source>
        <translation>Nachher (1.2MB)</translation>
    </message>
    <message>
        <source>Lossless compression to free up about 75% of your camera&apos;s photo space.</source>
        <translation>Verlustfreie Komprimierung gibt etwa 75% des Speichers Ihrer Kamerafotos frei.</translation>
    </message>
    <message>
        <source>Export selected photos to PC and delete them from iOS device to save more space.</source>
        <translation>Exportieren Sie ausgewählte Fotos auf den PC und löschen Sie sie vom iOS-Gerät, um mehr Platz zu gewinnen.</translation>
    </message>
    <message>
        <source>Backup &amp; Compress</source>
        <translation>Sichern &amp; komprimieren</translation>
    </message>
    <message>
        <source>Export &amp; Delete</source>
        <translation>Exportieren &amp; löschen</translation>
    </message>
    <message>
        <source>       Back</source>
        <translation>       Zurück</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Export and deletion of photos can help you save up to &lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt;</source>
        <translation>Export und Löschen der Fotos können bis zu &lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt; freigeben</translation>
    </message>
    <message>
        <source>&lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt; space can be saved by lossless photo compression.</source>
        <translation>&lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt; Speicher lassen sich durch verlustfreie Fotokomprimierung sparen.</translation>
    </message>
</context>
<context>
    <name>ImageExportBrowseView</name>
    <message>
        <source>Export and deletion of all the photos will save you up to</source>
        <translation>Export und Löschen aller Fotos sparen Ihnen bis zu</translation>
    </message>
    <message>
        <source>photos selected to save</source>
        <translation>Fotos ausgewählt, Ersparnis</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>    Back</source>
        <translation>    Zurück</translation>
    </message>
    <message>
        <source>Export Only</source>
        <translation>Nur exportieren</translation>
    </message>
    <message>
        <source>Backup &amp; Delete</source>
        <translation>Sichern &amp; löschen</translation>
    </message>
</context>
<context>
    <name>ImageListGraphicsView</name>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Cancel All Selections</source>
        <translation>Alle Auswahlen aufheben</translation>
    </message>
</context>
<context>
    <name>ImagePreviewControls</name>
    <message>
        <source>1 item</source>
        <translation>1 Element</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 Elemente</translation>
    </message>
</context>
<context>
    <name>JunkCleanScanResultView</name>
    <message>
        <source>Crash Logs</source>
        <translation>Absturzprotokolle</translation>
    </message>
    <message>
        <source>Clear redundant system usage reports and applications crash log which were generated by iOS.</source>
        <translation>Entfernt überflüssige Nutzungsberichte des Systems und Absturzprotokolle von Apps, die iOS erstellt hat.</translation>
    </message>
    <message>
        <source>Photo Caches</source>
        <translation>Foto-Caches</translation>
    </message>
    <message>
        <source>Delete Camera Roll, Photo Stream, Photo Library cache files created by third-party apps.</source>
        <translation>Löscht Cache-Dateien von Aufnahmen, Fotostream und Fotomediathek, die Apps von Drittanbietern angelegt haben.</translation>
    </message>
    <message>
        <source>Downloaded Temp Files</source>
        <translation>Temporäre Download-Dateien</translation>
    </message>
    <message>
        <source>Remove corrupted files due to interrupted downloads but remain in the temp file folders.</source>
        <translation>Entfernt beschädigte Dateien abgebrochener Downloads, die in den temporären Ordnern verblieben sind.</translation>
    </message>
    <message>
        <source>User Storage Files</source>
        <translation>Dateien im Benutzerspeicher</translation>
    </message>
    <message>
        <source>Eliminate temp files in User Storage Directory that were generated by third-party apps.</source>
        <translation>Entfernt temporäre Dateien im Benutzerspeicher, die Apps von Drittanbietern angelegt haben.</translation>
    </message>
    <message>
        <source>iTunes Caches</source>
        <translation>iTunes-Caches</translation>
    </message>
    <message>
        <source>Clear up the incomplete files and traces produced when iTunes failed to sync.</source>
        <translation>Entfernt unvollständige Dateien und Spuren fehlgeschlagener iTunes-Synchronisierungen.</translation>
    </message>
    <message>
        <source>can be released.</source>
        <translation>können freigegeben werden.</translation>
    </message>
    <message>
        <source>      Back</source>
        <translation>      Zurück</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Bereinigen</translation>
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
        <source>The program will restart to apply your changes. Please wait.</source>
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
    <name>LargeFilesCleanView</name>
    <message>
        <source>Select</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>File above</source>
        <translation>Dateien über</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>    Back</source>
        <translation>    Zurück</translation>
    </message>
    <message>
        <source>Export Only</source>
        <translation>Nur exportieren</translation>
    </message>
    <message>
        <source>Back Up &amp; Delete</source>
        <translation>Sichern &amp; löschen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>LargeFilesProcessView</name>
    <message>
        <source>Deleting large files. Please do not use the device to avoid any problems.</source>
        <translation>Große Dateien werden gelöscht. Bitte verwenden Sie das Gerät währenddessen nicht, um Probleme zu vermeiden.</translation>
    </message>
    <message>
        <source>Exporting photos, please do not use the device to avoid any abnormity.</source>
        <translation>Fotos werden exportiert. Bitte verwenden Sie das Gerät währenddessen nicht, um Störungen zu vermeiden.</translation>
    </message>
    <message>
        <source>Deleting photos, please do not use the device to avoid any abnormity.</source>
        <translation>Fotos werden gelöscht. Bitte verwenden Sie das Gerät währenddessen nicht, um Störungen zu vermeiden.</translation>
    </message>
    <message>
        <source>Exporting large files, please do not use the device to avoid any abnormity.</source>
        <translation>Große Dateien werden exportiert. Bitte verwenden Sie das Gerät währenddessen nicht, um Störungen zu vermeiden.</translation>
    </message>
    <message>
        <source>Deleting large files, please do not use the device to avoid any abnormity.</source>
        <translation>Große Dateien werden gelöscht. Bitte verwenden Sie das Gerät währenddessen nicht, um Störungen zu vermeiden.</translation>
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
    <message>
        <source>PostConnectDevTask error!</source>
        <translation>Fehler nach dem Verbinden des Geräts!</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Häufige Fragen</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Bewerten</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>Support kontaktieren</translation>
    </message>
    <message>
        <source>Corvane Facebook</source>
        <translation>Corvane auf Facebook</translation>
    </message>
    <message>
        <source>Corvane Twitter</source>
        <translation>Corvane auf Twitter</translation>
    </message>
    <message>
        <source>Set Security Level</source>
        <translation>Sicherheitsstufe festlegen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Corvane Orlix</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Are you sure you want to exit the program?</source>
        <translation>Möchten Sie das Programm wirklich beenden?</translation>
    </message>
    <message>
        <source>Don&apos;t start iTunes and sync files when running the program to avoid data overwriting.</source>
        <translation>Starten Sie iTunes nicht und synchronisieren Sie keine Dateien, solange das Programm läuft, damit keine Daten überschrieben werden.</translation>
    </message>
    <message>
        <source>Work on your device is still running and will be stopped if you exit. If you stop when erasing, it may damage your device. Are you sure you want to exit the program?</source>
        <translation>Auf Ihrem Gerät läuft noch ein Vorgang, der beim Beenden abgebrochen wird. Wenn Sie das Löschen abbrechen, kann Ihr Gerät Schaden nehmen. Möchten Sie das Programm wirklich beenden?</translation>
    </message>
    <message>
        <source>Work on your device is still running and will be stopped when the program restarts in the new language. If you stop when erasing, it may damage your device. Are you sure you want to change the language now?</source>
        <translation>Auf Ihrem Gerät läuft noch ein Vorgang, der beim Neustart in der neuen Sprache abgebrochen wird. Wenn Sie das Löschen abbrechen, kann Ihr Gerät Schaden nehmen. Möchten Sie die Sprache jetzt wirklich ändern?</translation>
    </message>
</context>
<context>
    <name>MessageView</name>
    <message>
        <source>To:</source>
        <translation>An:</translation>
    </message>
    <message>
        <source>Text Message</source>
        <translation>Textnachricht</translation>
    </message>
    <message>
        <source>Text Messages</source>
        <translation>Textnachrichten</translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>Detail</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Time: </source>
        <translation>Zeit: </translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>Titel: </translation>
    </message>
    <message>
        <source>Note: </source>
        <translation>Notiz: </translation>
    </message>
</context>
<context>
    <name>OneKeyCleanResultView</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Neu scannen</translation>
    </message>
    <message>
        <source> More can be freed up.</source>
        <translation> können freigegeben werden.</translation>
    </message>
    <message>
        <source> has been released!</source>
        <translation> wurden freigegeben!</translation>
    </message>
    <message>
        <source>Junk Files:</source>
        <translation>Datenmüll:</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Temporary Files:</source>
        <translation>Temporäre Dateien:</translation>
    </message>
    <message>
        <source>Photos:</source>
        <translation>Fotos:</translation>
    </message>
    <message>
        <source>Large Files:</source>
        <translation>Große Dateien:</translation>
    </message>
    <message>
        <source>Apps:</source>
        <translation>Apps:</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Bereinigen</translation>
    </message>
</context>
<context>
    <name>OneKeyCleanView</name>
    <message>
        <source>Junk Files</source>
        <translation>Datenmüll</translation>
    </message>
    <message>
        <source>Temp Files</source>
        <translation>Temporäre Dateien</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>Große Dateien</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Quick Scan</source>
        <translation>Schnellscan</translation>
    </message>
    <message>
        <source>Last use</source>
        <translation>Letzte Nutzung</translation>
    </message>
    <message>
        <source>Total space released</source>
        <translation>Insgesamt freigegebener Speicher</translation>
    </message>
    <message>
        <source>Refresh Your Mobile!</source>
        <translation>Frischen Sie Ihr Handy auf!</translation>
    </message>
    <message>
        <source>Free up space for your iOS device easily.</source>
        <translation>Geben Sie ganz einfach Speicher auf Ihrem iOS-Gerät frei.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Scan completed! No need for further cleaning.</source>
        <translation>Scan abgeschlossen! Eine weitere Bereinigung ist nicht nötig.</translation>
    </message>
</context>
<context>
    <name>OneScanResultSubWidget</name>
    <message>
        <source>About</source>
        <translation>Etwa</translation>
    </message>
    <message>
        <source>Too few temporary files on your iPhone to clean.</source>
        <translation>Zu wenige temporäre Dateien auf Ihrem iPhone für eine Bereinigung.</translation>
    </message>
    <message>
        <source>You can save up to %1</source>
        <translation>Sie können bis zu %1 sparen</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Byte</source>
        <translation>Byte</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
</context>
<context>
    <name>SafariCache</name>
    <message>
        <source>SafariCache</source>
        <translation>Safari-Cache</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 B</translation>
    </message>
</context>
<context>
    <name>SafariCookie</name>
    <message>
        <source>SafariCookie</source>
        <translation>SafariCookie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Läuft ab</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 B</translation>
    </message>
</context>
<context>
    <name>SafariHistory</name>
    <message>
        <source>SafariHistory</source>
        <translation>SafariHistory</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
</context>
<context>
    <name>SafeLevelSettingDialog</name>
    <message>
        <source>Set security level</source>
        <translation>Sicherheitsstufe festlegen</translation>
    </message>
    <message>
        <source>Low Level (Quick Erasure)</source>
        <translation>Niedrige Stufe (schnelles Löschen)</translation>
    </message>
    <message>
        <source>It&apos;s the fastest channel to permanently delete your data, twice faster than the others. It will destroy your files and make sure the files are unrecoverable.</source>
        <translation>Der schnellste Weg, Ihre Daten dauerhaft zu löschen, doppelt so schnell wie die anderen Stufen. Ihre Dateien werden zerstört und sind sicher nicht wiederherstellbar.</translation>
    </message>
    <message>
        <source>Medium Level (1 Time, Recommended)</source>
        <translation>Mittlere Stufe (1 Durchgang, empfohlen)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Corvane Orlix Pro will totally overwrite your private data, ensuring the erased files are 100% unrecoverable.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Corvane Orlix Pro überschreibt Ihre privaten Daten vollständig, sodass die gelöschten Dateien zu 100 % unwiederbringlich sind.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>High Level (2 Times)</source>
        <translation>Hohe Stufe (2 Durchgänge)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option is highly recommended if you saved any private files (e.g. bank records, passwords, financial data, etc.) on your device. The applied security standard is according to the U.S. DoD 5220.22-M.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Diese Stufe wird dringend empfohlen, wenn Sie private Dateien (z. B. Kontoauszüge, Passwörter, Finanzdaten usw.) auf Ihrem Gerät gespeichert haben. Das Löschverfahren entspricht dem Sicherheitsstandard U.S. DoD 5220.22-M.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ScanAnalyzeView</name>
    <message>
        <source>Loading data, please wait...</source>
        <translation>Daten werden geladen, bitte warten...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>If you stop analyzing, no data can be scanned. Are you sure you want to stop?</source>
        <translation>Wenn Sie die Analyse abbrechen, können keine Daten gescannt werden. Möchten Sie wirklich abbrechen?</translation>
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
        <source>Cancelling, please wait a moment ...</source>
        <translation>Wird abgebrochen, bitte einen Moment warten ...</translation>
    </message>
</context>
<context>
    <name>ScanResultBack</name>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>Wenn Sie zurückgehen, wird das Scan-Ergebnis nicht gespeichert. Möchten Sie wirklich zurückgehen?</translation>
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
</context>
<context>
    <name>ScanningData</name>
    <message>
        <source>ScanningData</source>
        <translation>ScanningData</translation>
    </message>
    <message>
        <source>No data scanned</source>
        <translation>Keine Daten gefunden</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; color:#787878 &quot;&gt;%1&lt;a href=&quot;feedback&quot;&gt;&lt;span style=&quot; text - decoration: underline; color:#2990ff; &quot;&gt;%2&lt;/span&gt;&lt;/a&gt;%3&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; color:#787878 &quot;&gt;%1&lt;a href=&quot;feedback&quot;&gt;&lt;span style=&quot; text - decoration: underline; color:#2990ff; &quot;&gt;%2&lt;/span&gt;&lt;/a&gt;%3&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>No data scanned? Please confirm your device can be backed up via Itunes. If so, please </source>
        <translation>Keine Daten gefunden? Bitte prüfen Sie, ob Ihr Gerät mit iTunes gesichert werden kann. Wenn ja, </translation>
    </message>
    <message>
        <source>check here</source>
        <translation>klicken Sie hier</translation>
    </message>
    <message>
        <source> to help us improve.</source>
        <translation>, um uns bei der Verbesserung zu helfen.</translation>
    </message>
</context>
<context>
    <name>TaskExecuteView</name>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Clearing junk files. Please wait. </source>
        <translation>Datenmüll wird bereinigt. Bitte warten. </translation>
    </message>
    <message>
        <source>Exporting photos </source>
        <translation>Fotos werden exportiert </translation>
    </message>
    <message>
        <source>You are saving </source>
        <translation>Sie sparen </translation>
    </message>
</context>
<context>
    <name>TaskWidget</name>
    <message>
        <source>Byte</source>
        <translation>Byte</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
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
    <message>
        <source>The folder could not be opened. You can copy its path and open it yourself:</source>
        <translation>Der Ordner konnte nicht geöffnet werden. Sie können seinen Pfad kopieren und ihn selbst öffnen:</translation>
    </message>
</context>
<context>
    <name>VoiceMemos</name>
    <message>
        <source>Check All</source>
        <translation>Alle markieren</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Alle Markierungen aufheben</translation>
    </message>
</context>
<context>
    <name>WeChatContentLabel</name>
    <message>
        <source>[emoji]</source>
        <translation>[Emoji]</translation>
    </message>
</context>
<context>
    <name>WeChatContentShow</name>
    <message>
        <source>微信转账</source>
        <translation>WeChat-Überweisung</translation>
    </message>
</context>
<context>
    <name>ZmCustomWidget</name>
    <message>
        <source>Thumbnail</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
</context>
<context>
    <name>ZmEraseAllDataModel</name>
    <message>
        <source>Erase</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Erase All Data </source>
        <translation>Alle Daten löschen </translation>
    </message>
    <message>
        <source>Erase all data permanently and keep your private data completely gone.</source>
        <translation>Löschen Sie alle Daten dauerhaft, damit Ihre privaten Daten restlos verschwinden.</translation>
    </message>
    <message>
        <source>Next Process: Erase Data</source>
        <translation>Nächster Schritt: Daten löschen</translation>
    </message>
    <message>
        <source>Next Process: Finish</source>
        <translation>Nächster Schritt: Fertig</translation>
    </message>
    <message>
        <source>Next Process: Unrecoverable Erasure</source>
        <translation>Nächster Schritt: Unwiderrufliches Löschen</translation>
    </message>
    <message>
        <source>All the data has been erased.</source>
        <translation>Alle Daten wurden gelöscht.</translation>
    </message>
    <message>
        <source>Scanning, please wait...</source>
        <translation>Analyse läuft, bitte warten...</translation>
    </message>
    <message>
        <source>Data Erasing Failed</source>
        <translation>Löschen der Daten fehlgeschlagen</translation>
    </message>
    <message>
        <source>It failed to erasing data for unknown error. Please restart this program and try it again. (Error code: %1)</source>
        <translation>Das Löschen der Daten ist wegen eines unbekannten Fehlers fehlgeschlagen. Bitte starten Sie dieses Programm neu und versuchen Sie es erneut. (Fehlercode: %1)</translation>
    </message>
</context>
<context>
    <name>ZmEraseDeletedFilesModel</name>
    <message>
        <source>Scan</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>Erase Deleted Files </source>
        <translation>Gelöschte Dateien löschen </translation>
    </message>
    <message>
        <source>Erase deleted files outright and your secrets are gone forever.</source>
        <translation>Löschen Sie gelöschte Dateien endgültig, und Ihre Geheimnisse sind für immer verschwunden.</translation>
    </message>
    <message>
        <source>Next Process: Analyze Data</source>
        <translation>Nächster Schritt: Daten analysieren</translation>
    </message>
    <message>
        <source>Erase Deleted Files</source>
        <translation>Gelöschte Dateien löschen</translation>
    </message>
    <message>
        <source>Next Process: Finish</source>
        <translation>Nächster Schritt: Fertig</translation>
    </message>
    <message>
        <source>Selected files have been erased thoroughly.</source>
        <translation>Die ausgewählten Dateien wurden gründlich gelöscht.</translation>
    </message>
</context>
<context>
    <name>ZmEraseFragmentDataModel</name>
    <message>
        <source>Erase Private Fragments</source>
        <translation>Private Fragmente löschen</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>WeChat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>Snapchat</source>
        <translation>Snapchat</translation>
    </message>
    <message>
        <source>Kik</source>
        <translation>Kik</translation>
    </message>
    <message>
        <source>Spotify</source>
        <translation>Spotify</translation>
    </message>
    <message>
        <source>Instagram</source>
        <translation>Instagram</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Twitter</source>
        <translation>Twitter</translation>
    </message>
    <message>
        <source>YouTube</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <source>Viber</source>
        <translation>Viber</translation>
    </message>
    <message>
        <source>Skype</source>
        <translation>Skype</translation>
    </message>
    <message>
        <source>Chrome</source>
        <translation>Chrome</translation>
    </message>
    <message>
        <source>LINE</source>
        <translation>LINE</translation>
    </message>
    <message>
        <source>Firefox</source>
        <translation>Firefox</translation>
    </message>
    <message>
        <source>Tango</source>
        <translation>Tango</translation>
    </message>
    <message>
        <source>Messenger</source>
        <translation>Messenger</translation>
    </message>
    <message>
        <source>It failed to access your apps. Please enter your password to unlock your device. Then click &quot;OK&quot; to continue.</source>
        <translation>Auf Ihre Apps konnte nicht zugegriffen werden. Bitte geben Sie Ihren Code ein, um Ihr Gerät zu entsperren. Klicken Sie dann auf &quot;OK&quot;, um fortzufahren.</translation>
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
        <source>Scan</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>Erase Incomplete Private Fragments</source>
        <translation>Unvollständige private Fragmente löschen</translation>
    </message>
    <message>
        <source>The most complete and in-depth erasure for third-party apps!</source>
        <translation>Das gründlichste und umfassendste Löschen für Apps von Drittanbietern!</translation>
    </message>
    <message>
        <source>Next Process: Analyze Data</source>
        <translation>Nächster Schritt: Daten analysieren</translation>
    </message>
    <message>
        <source>Next Process: Erase Data</source>
        <translation>Nächster Schritt: Daten löschen</translation>
    </message>
    <message>
        <source>Selected data have been erased completely.</source>
        <translation>Die ausgewählten Daten wurden vollständig gelöscht.</translation>
    </message>
    <message>
        <source>These apps were not erased at the Low level: %1. Choose Medium or High to overwrite their remnants.</source>
        <translation>Diese Apps wurden auf der niedrigen Stufe nicht gelöscht: %1. Wählen Sie die mittlere oder hohe Stufe, um ihre Reste zu überschreiben.</translation>
    </message>
    <message>
        <source>These apps could not be read and were not erased: %1.</source>
        <translation>Diese Apps konnten nicht gelesen werden und wurden nicht gelöscht: %1.</translation>
    </message>
    <message>
        <source>No selected app was erased.</source>
        <translation>Keine der ausgewählten Apps wurde gelöscht.</translation>
    </message>
    <message>
        <source>Selected data have been erased, except for the apps named below.</source>
        <translation>Die ausgewählten Daten wurden gelöscht, außer den unten genannten Apps.</translation>
    </message>
</context>
<context>
    <name>ZmErasePrivateDataModel</name>
    <message>
        <source>Scan</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>Erase Private Data </source>
        <translation>Private Daten löschen </translation>
    </message>
    <message>
        <source>Erase private data securely and don&apos;t worry about security breaches.</source>
        <translation>Löschen Sie private Daten sicher und machen Sie sich keine Sorgen um Datenlecks.</translation>
    </message>
    <message>
        <source>Next Process: Analyze Data</source>
        <translation>Nächster Schritt: Daten analysieren</translation>
    </message>
    <message>
        <source>Erase Private Data</source>
        <translation>Private Daten löschen</translation>
    </message>
    <message>
        <source>Next Process: Restart Device</source>
        <translation>Nächster Schritt: Gerät neu starten</translation>
    </message>
    <message>
        <source>Next Process: Finish</source>
        <translation>Nächster Schritt: Fertig</translation>
    </message>
    <message>
        <source>Selected files have been erased thoroughly.</source>
        <translation>Die ausgewählten Dateien wurden gründlich gelöscht.</translation>
    </message>
</context>
<context>
    <name>ZmFragmentAppView</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Permanently Erase Private Fragments - Make sure your private data stays safe and is away from privacy leak.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Private Fragmente dauerhaft löschen - damit Ihre privaten Daten sicher bleiben und nicht nach außen gelangen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>     Back</source>
        <translation>     Zurück</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Jetzt löschen</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>Wenn Sie zurückgehen, wird das Scan-Ergebnis nicht gespeichert. Möchten Sie wirklich zurückgehen?</translation>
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
</context>
<context>
    <name>ZmMessageBox</name>
    <message>
        <source>ZmMessageBox</source>
        <translation>ZmMessageBox</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Corvane Orlix</source>
        <translation>Corvane Orlix</translation>
    </message>
</context>
<context>
    <name>ZmMessageListShowWidget</name>
    <message>
        <source>(No title)</source>
        <translation>(Ohne Titel)</translation>
    </message>
</context>
<context>
    <name>ZmOneKeyClearModel</name>
    <message>
        <source>Congratulations! Cleanup completed.</source>
        <translation>Herzlichen Glückwunsch! Die Bereinigung ist abgeschlossen.</translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation>wurde freigegeben!</translation>
    </message>
    <message>
        <source>Congratulations! Compressed successfully.</source>
        <translation>Herzlichen Glückwunsch! Erfolgreich komprimiert.</translation>
    </message>
    <message>
        <source>Cleanup stopped!</source>
        <translation>Bereinigung gestoppt!</translation>
    </message>
    <message>
        <source>Cleaning failed for some unknown errors. Please try it again.</source>
        <translation>Die Bereinigung ist aus unbekannten Gründen fehlgeschlagen. Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>ZmOtherappView</name>
    <message>
        <source>Kik</source>
        <translation>Kik</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Viber</source>
        <translation>Viber</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
</context>
<context>
    <name>ZmProgressBarGif</name>
    <message>
        <source>About %1 Minute(s)</source>
        <translation>Etwa %1 Minute(n)</translation>
    </message>
</context>
<context>
    <name>ZmScanResultView</name>
    <message>
        <source>ZmScanResultView</source>
        <translation>ZmScanResultView</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Scanning, please wait...</source>
        <translation>Scan läuft, bitte warten...</translation>
    </message>
    <message>
        <source> Stop</source>
        <translation> Stopp</translation>
    </message>
    <message>
        <source>Deleted Data</source>
        <translation>Gelöschte Daten</translation>
    </message>
    <message>
        <source>   Back</source>
        <translation>   Zurück</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Jetzt löschen</translation>
    </message>
    <message>
        <source>Private Data</source>
        <translation>Private Daten</translation>
    </message>
    <message>
        <source>Loading data, please wait...</source>
        <translation>Daten werden geladen, bitte warten...</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>Calendar,
Reminder</source>
        <translation>Kalender,
Erinnerungen</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>Anrufliste</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Safari History</source>
        <translation>Safari-Verlauf</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Lesezeichen</translation>
    </message>
    <message>
        <source>Photo &amp;
Video</source>
        <translation>Fotos &amp;
Videos</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>Sprachmemos</translation>
    </message>
    <message>
        <source>Kik</source>
        <translation>Kik</translation>
    </message>
    <message>
        <source>Viber</source>
        <translation>Viber</translation>
    </message>
    <message>
        <source>LINE</source>
        <translation>LINE</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>WeChat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>Safari Cookie</source>
        <translation>Safari-Cookies</translation>
    </message>
    <message>
        <source>Safari Cache</source>
        <translation>Safari-Cache</translation>
    </message>
    <message>
        <source>Message 
Attachment</source>
        <translation>Nachrichten-
anhänge</translation>
    </message>
    <message>
        <source>Note 
Attachment</source>
        <translation>Notiz-
anhänge</translation>
    </message>
    <message>
        <source>Kik 
Attachment</source>
        <translation>Kik-
Anhänge</translation>
    </message>
    <message>
        <source>WhatsApp
Attachment</source>
        <translation>WhatsApp-
Anhänge</translation>
    </message>
    <message>
        <source>WeChat
Attachment</source>
        <translation>WeChat-
Anhänge</translation>
    </message>
    <message>
        <source>WeChat-%1</source>
        <translation>WeChat-%1</translation>
    </message>
    <message>
        <source>WeChat
Attachment-%1</source>
        <translation>WeChat-
Anhänge-%1</translation>
    </message>
    <message>
        <source>WeChat Attachment-%1</source>
        <translation>WeChat-Anhänge-%1</translation>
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
        <source>If you stop scanning, some data won&apos;t be detected. Are you sure to stop?</source>
        <translation>Wenn Sie den Scan beenden, werden manche Daten nicht gefunden. Möchten Sie ihn wirklich beenden?</translation>
    </message>
    <message>
        <source>If you stop analyzing, no data can be scanned. Are you sure you want to stop?</source>
        <translation>Wenn Sie die Analyse beenden, können keine Daten gescannt werden. Möchten Sie sie wirklich beenden?</translation>
    </message>
    <message>
        <source>Cancelling, please wait a moment ...</source>
        <translation>Wird abgebrochen, bitte einen Moment warten ...</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>Wenn Sie zurückgehen, wird das Scan-Ergebnis nicht gespeichert. Möchten Sie wirklich zurückgehen?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Your iDevice doesn&apos;t have enough storage to process data. Please free up your device space and try it again. (Error code: %1)</source>
        <translation>Ihr iDevice hat nicht genug Speicher, um die Daten zu verarbeiten. Bitte geben Sie Speicherplatz auf dem Gerät frei und versuchen Sie es erneut. (Fehlercode: %1)</translation>
    </message>
    <message>
        <source>It failed to analyze your device. Please set up your iDevice first. Make sure you can access the Home screen and try it again. (Error code: %1)</source>
        <translation>Ihr Gerät konnte nicht analysiert werden. Bitte richten Sie Ihr iDevice zuerst ein. Stellen Sie sicher, dass Sie den Home-Bildschirm erreichen, und versuchen Sie es erneut. (Fehlercode: %1)</translation>
    </message>
    <message>
        <source>Your PC doesn&apos;t have enough storage for data processing. Please free up space in the disk which has the most available space and try it again. (Error code: %1)</source>
        <translation>Ihr PC hat nicht genug Speicher, um die Daten zu verarbeiten. Bitte geben Sie Platz auf dem Laufwerk mit dem meisten freien Speicher frei und versuchen Sie es erneut. (Fehlercode: %1)</translation>
    </message>
    <message>
        <source>Orlix Pro could not erase your device because it&apos;s locked with a passcode. You must enter your passcode on the device before it can be erased. (Error code: %1)</source>
        <translation>Orlix Pro konnte Ihr Gerät nicht löschen, weil es mit einem Code gesperrt ist. Sie müssen den Code auf dem Gerät eingeben, bevor es gelöscht werden kann. (Fehlercode: %1)</translation>
    </message>
    <message>
        <source>Please unlock your device and tap &quot;Trust&quot; from the pop-up alert on your device before you continue. (Error code: %1)</source>
        <translation>Bitte entsperren Sie Ihr Gerät und tippen Sie in der Meldung auf dem Gerät auf „Vertrauen“, bevor Sie fortfahren. (Fehlercode: %1)</translation>
    </message>
    <message>
        <source>Data erasing failed for unknown reason. Please restart the program and try it again. (Error code: %1)</source>
        <translation>Das Löschen der Daten ist aus unbekanntem Grund fehlgeschlagen. Bitte starten Sie das Programm neu und versuchen Sie es erneut. (Fehlercode: %1)</translation>
    </message>
    <message>
        <source>There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to fix. Make sure you have the latest version of iTunes and try it again. (Error code: %1)</source>
        <translation>Möglicherweise liegt ein unbekannter Fehler mit iTunes vor. Bitte deinstallieren Sie iTunes und installieren Sie es neu. Stellen Sie sicher, dass Sie die neueste Version von iTunes haben, und versuchen Sie es erneut. (Fehlercode: %1)</translation>
    </message>
    <message>
        <source>Data Analysis Failed</source>
        <translation>Datenanalyse fehlgeschlagen</translation>
    </message>
    <message>
        <source>records detected.</source>
        <translation>Einträge gefunden.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>unknow</source>
        <translation>unbekannt</translation>
    </message>
</context>
<context>
    <name>ZmStyleMsgBox2Label</name>
    <message>
        <source>ZmStyleMsgBox2Label</source>
        <translation>ZmStyleMsgBox2Label</translation>
    </message>
    <message>
        <source>image</source>
        <translation>image</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ZmStyleScanProcessView</name>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Scanning your device. Please do not use the device to avoid any problems.</source>
        <translation>Ihr Gerät wird gescannt. Bitte benutzen Sie das Gerät währenddessen nicht, um Probleme zu vermeiden.</translation>
    </message>
    <message>
        <source>   more can be freed up</source>
        <translation>   können zusätzlich freigegeben werden</translation>
    </message>
    <message>
        <source>If you stop scanning, some data won&apos;t be detected. Are you sure you want to stop?</source>
        <translation>Wenn Sie den Scan beenden, werden einige Daten nicht erkannt. Möchten Sie den Scan wirklich beenden?</translation>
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
        <source>Canceling, please wait a moment...</source>
        <translation>Wird abgebrochen, bitte warten Sie einen Moment...</translation>
    </message>
    <message>
        <source>It failed to access your apps. Please enter your password to unlock your device. Then click &quot;OK&quot; to continue.</source>
        <translation>Auf Ihre Apps konnte nicht zugegriffen werden. Bitte geben Sie Ihren Code ein, um Ihr Gerät zu entsperren. Klicken Sie dann auf &quot;OK&quot;, um fortzufahren.</translation>
    </message>
</context>
<context>
    <name>ZmStyleWidgetTitle</name>
    <message>
        <source>Corvane Orlix</source>
        <translation>Corvane Orlix</translation>
    </message>
</context>
<context>
    <name>ZmWechatView</name>
    <message>
        <source>To:</source>
        <translation>An:</translation>
    </message>
    <message>
        <source>WeChat</source>
        <translation>WeChat</translation>
    </message>
</context>
<context>
    <name>ZmWhatsappView</name>
    <message>
        <source>To:</source>
        <translation>An:</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
</context>
</TS>

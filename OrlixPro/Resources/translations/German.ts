<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
</context>
</TS>

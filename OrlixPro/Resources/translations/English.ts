<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>MainView</name>
    <message>
        <source>Corvane Orlix Pro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvane Orlix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1-Click
 Free Up Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase All Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase Deleted Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase Private Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase Private Fragments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you leave, the scanning result won&apos;t be saved. Are you sure you want to leave?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

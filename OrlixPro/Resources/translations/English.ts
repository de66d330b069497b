<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>CAbout</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free up space on your iPhone and iPad, and erase private data for good.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvane builds tools that keep the data on iPhone, iPad and Mac safe and the devices tidy. Users around the world rely on our software to clean, back up and protect what matters to them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third Party Module Copyright Notice</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDevConnectGuide</name>
    <message>
        <source>Device Not Recognized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unplug and re-plug in your device. Restart the program and connect again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the USB connection, try to connect to a different USB interface with your original USB cable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check if iTunes could recognize your device. Make sure iTunes can recognize it first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DevConnectNullView</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#484848;&quot;&gt;Please Connect Your iOS Device to PC&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#484848; text-decoration:none;&quot;&gt;Note:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#787878;&quot;&gt;1. Enter passcode to unlock your device after you connect it to computer.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; color:#787878;&quot;&gt;2. Please check the USB connection.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:15pt; font-weight:100; text-decoration: none; color:#2990ff;&quot;&gt;Is your iDevice not being recognized?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DevConnectView</name>
    <message>
        <source>Connecting the device, please wait for a moment...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceConnectedPage</name>
    <message>
        <source>Your device is connected.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageSelectView</name>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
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
    <message>
        <source>The progam will restart to apply your changes. Please wait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language setting could not be saved. The language stays unchanged.</source>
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
</context>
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
        <translation>Erase Private
Fragments</translation>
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
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZmEraseAllDataModel</name>
    <message>
        <source>Erase All Data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZmEraseDeletedFilesModel</name>
    <message>
        <source>Erase Deleted Files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZmEraseFragmentDataModel</name>
    <message>
        <source>Erase Private Fragments</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZmErasePrivateDataModel</name>
    <message>
        <source>Erase Private Data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZmOneKeyClearModel</name>
    <message>
        <source>1-Click Free Up Space</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

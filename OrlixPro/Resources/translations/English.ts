<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>AppManagerView</name>
    <message>
        <source>     Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the selected apps?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutoUpdate</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free up space and erase private data on your iPhone and iPad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking for update now, please wait...  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No update is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to check for updates. Please check your network connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookMarkView</name>
    <message>
        <source>BookMarkView</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
    <message>
        <source>Copyright © 2026 Corvane. All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDecodingCheckDig</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your iTunes backup had been password-encrypted. Please enter your password here to decrypt it. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password can not be empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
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
    <name>CEraseDataWid</name>
    <message>
        <source>Warning: To avoid any damage to the device, please don&apos;t disconnect it while erasing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erasing the selected data:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar, Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chrome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firefox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kik Attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LINE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messenger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MsgAttach</source>
        <translation>Message Attachments</translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NoteAttach</source>
        <translation>Note Attachments</translation>
    </message>
    <message>
        <source>Photo &amp; Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safari Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safari Cookie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safari History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skype</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapchat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spotify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tango</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telegram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WeChat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WeChat Attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whats AppAttach</source>
        <translation>WhatsApp Attachments</translation>
    </message>
    <message>
        <source>YouTube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erasing the selected app fragments:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CImageShowWid</name>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CacheCleanProcessView</name>
    <message>
        <source>Clearing temporary files. Please do not use the device to avoid any problems.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1 Minute(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you stop clearing, some data won&apos;t be deleted. Are you sure you want to stop?</source>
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
<context>
    <name>CallLogView</name>
    <message>
        <source>CallLogView</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>incoming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>outgoing facetime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>incoming facetime missed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>incoming missed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CallendarView</name>
    <message>
        <source>CallendarView</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompleteEraseView</name>
    <message>
        <source>Start unrecoverable erasing...               </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;1. You may get the notice &amp;quot;Storage Almost Full&amp;quot; prompt on the device. Please don&apos;t worry, tap &amp;quot;Done&amp;quot; to continue.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Please don&apos;t disconnect the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, Fill failed!(Error code: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop the unrecoverable erasing process. Are you sure you want to stop now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContactView</name>
    <message>
        <source>ContactView</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:15px; font-weight:100; text-decoration: none; color:#2990ff;&quot;&gt;Is your iDevice not being recognized?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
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
    <name>DeviceInfoWidget</name>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceRestartView</name>
    <message>
        <source>Erasing data, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erasing data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop. Are you sure you want to stop now?</source>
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
        <source>Cancelling, please wait a moment ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restarting, please unlock your device after it restarts...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Process: Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Process: Unrecoverable Erasure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Erasing Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your iDevice doesn&apos;t have enough storage to process data. Please free up your device space and try it again. (Error code: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orlix Pro could not erase your device because it&apos;s locked with a passcode. You must enter your passcode on the device before it can be erased. (Error code: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data erasing failed for unknown reason. Please restart the program and try it again. (Error code: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to fix. Make sure you have the latest version of iTunes and try it again. (Error code: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection timeout! Please disconnect your device and reconnect it. Then unlock your device and click &quot;OK&quot; to continue. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyzing data, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Process: Restart Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your device is restarting to finish the erase. It can no longer be stopped.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EraseAllDataFailureView</name>
    <message>
        <source>Operation error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Why failed?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Deletion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Erasure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>        Failed to erase some of the data: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>             Erase private data and system settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>             Fill the empty space on the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation stopped by user</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EraseAllDataFinishedView</name>
    <message>
        <source>All the data has been erased.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please set up your device to access it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share it with your friends:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvane Orlix frees up space on my iPhone and erases my private data for good.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EraseAllDataProcessView</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Scanning, please wait...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restarting, please unlock your device after it restarts...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erasing, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Process: Restart Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It may damage your data or device, if you stop. Are you sure you want to stop now?</source>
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
        <source>Cancelling, please wait a moment ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection timeout! Please disconnect your device and reconnect it. Then unlock your device and click &quot;OK&quot; to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup is complete and the erase has begun. It can no longer be stopped.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EraseAllDataView</name>
    <message>
        <source>Erase All Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Please close all background apps, such as Music, Navigation, etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. If there are any apps updating on the device, please wait for them to complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Please make sure you have backed up any needed data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;delete&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to confirm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;%1&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, the input is not correct. Please type &quot;delete&quot; again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will completely erase all data of your device. Are you sure you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EraseDataView</name>
    <message>
        <source>Erasing data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop erasing. Are you sure you want to stop now?</source>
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
<context>
    <name>EraseSafeConfirm</name>
    <message>
        <source>Erase Deleted Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Please close all background apps, such as Music, Navigation, etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. If there are any apps updating on the device, please wait for them to complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Please make sure you have backed up any needed data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;delete&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to confirm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>      Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, the input is not correct. Please type &quot;delete&quot; again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It will need about %1 minutes to erase data. If you stop when erasing, it may damage your device.  Are you sure to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error index when posting task:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It will need about %1 minutes to erase data. At the Low level these apps are not erased: %2. If you stop when erasing, it may damage your device.  Are you sure to continue?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EraseTabPage</name>
    <message>
        <source>Note: To permanently erase iPhone data, please &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;disable Find My iPhone&lt;/span&gt;&lt;/a&gt; first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please set up and activate your device first before you use any other function.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password is not correct!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your device has not been activated,please set your device!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EraseTipDialog</name>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please disable &quot;Find My iPhone&quot; on your device before you continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://%1/&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;How do I turn off &quot;Find My iPhone&quot;?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://%1/&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;This popup still appears even when &quot;Find My iPhone&quot; has been disabled?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you can&apos;t turn off &quot;Find My iPhone&quot;, plesae try &lt;a href=&quot;https://%1/&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Corvane Keyzap&lt;/span&gt;&lt;/a&gt; to remove it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must enter your password to unlock your device before continuing with Corvane Orlix Pro.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErasingReturnView</name>
    <message>
        <source>Stopped by user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Deletion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Erasure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>      Home</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportFolderChoice</name>
    <message>
        <source>Open Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no write permission for this folder, please change to another one.</source>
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
<context>
    <name>FillDataProcessView</name>
    <message>
        <source>Start unrecoverable erasing...               </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. You may see a &quot;Storage Almost Full&quot; prompt on the device. Please don&apos;t worry, tap “Done” to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Please don&apos;t disconnect the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop the unrecoverable erasing process. Are you sure you want to stop now?</source>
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
<context>
    <name>ImageCompressionFinshed</name>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share it with your friends:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Want to transfer music between iDevice and PC/iTunes,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>check Corvane Pellway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulations! Cleanup completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleanup stopped!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compression stopped!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulations! Deleted successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulations! Exported successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no large file to be deleted on your device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has been released.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All selected apps have been removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Backup Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Export Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 app(s) removed, %2 failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compression failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deletion failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleanup failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 file(s) removed, %2 failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 photo(s) compressed, %2 failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 file(s) exported, %2 failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 file(s) deleted, %2 failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageCompressionScanReslut</name>
    <message>
        <source>Before (26MB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After (1.2MB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lossless compression to free up about 75% of your camera&apos;s photo space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export selected photos to PC and delete them from iOS device to save more space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup &amp; Compress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &amp; Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>       Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export and deletion of photos can help you save up to &lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt; space can be saved by lossless photo compression.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageExportBrowseView</name>
    <message>
        <source>Export and deletion of all the photos will save you up to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>photos selected to save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup &amp; Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageListGraphicsView</name>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel All Selections</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImagePreviewControls</name>
    <message>
        <source>1 item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JunkCleanScanResultView</name>
    <message>
        <source>Crash Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear redundant system usage reports and applications crash log which were generated by iOS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo Caches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Camera Roll, Photo Stream, Photo Library cache files created by third-party apps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded Temp Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove corrupted files due to interrupted downloads but remain in the temp file folders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Storage Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliminate temp files in User Storage Directory that were generated by third-party apps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iTunes Caches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear up the incomplete files and traces produced when iTunes failed to sync.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>can be released.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>      Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean</source>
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
        <source>The program will restart to apply your changes. Please wait.</source>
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
    <name>LargeFilesCleanView</name>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Up &amp; Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LargeFilesProcessView</name>
    <message>
        <source>Deleting large files. Please do not use the device to avoid any problems.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting photos, please do not use the device to avoid any abnormity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting photos, please do not use the device to avoid any abnormity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting large files, please do not use the device to avoid any abnormity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting large files, please do not use the device to avoid any abnormity.</source>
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
    <message>
        <source>PostConnectDevTask error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please unlock your device and trust the connection, then click OK.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Note: If &quot;Trust&quot; option doesn&apos;t appear or it has been accepted but your device is not connected, please reconnect your device.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Error! Please disconnect your device and reconnect it. Then unlock your device and wait for it to continue.  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvane Facebook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvane Twitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Security Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to exit the program?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t start iTunes and sync files when running the program to avoid data overwriting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work on your device is still running and will be stopped if you exit. If you stop when erasing, it may damage your device. Are you sure you want to exit the program?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work on your device is still running and will be stopped when the program restarts in the new language. If you stop when erasing, it may damage your device. Are you sure you want to change the language now?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageView</name>
    <message>
        <source>To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Messages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OneKeyCleanResultView</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> More can be freed up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> has been released!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Junk Files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temporary Files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photos:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large Files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apps:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OneKeyCleanView</name>
    <message>
        <source>Junk Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total space released</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Your Mobile!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free up space for your iOS device easily.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan completed! No need for further cleaning.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OneScanResultSubWidget</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too few temporary files on your iPhone to clean.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can save up to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SafariCache</name>
    <message>
        <source>SafariCache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SafariCookie</name>
    <message>
        <source>SafariCookie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SafariHistory</name>
    <message>
        <source>SafariHistory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SafeLevelSettingDialog</name>
    <message>
        <source>Set security level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Level (Quick Erasure)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s the fastest channel to permanently delete your data, twice faster than the others. It will destroy your files and make sure the files are unrecoverable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium Level (1 Time, Recommended)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Corvane Orlix Pro will totally overwrite your private data, ensuring the erased files are 100% unrecoverable.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Level (2 Times)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option is highly recommended if you saved any private files (e.g. bank records, passwords, financial data, etc.) on your device. The applied security standard is according to the U.S. DoD 5220.22-M.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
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
<context>
    <name>ScanAnalyzeView</name>
    <message>
        <source>Loading data, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you stop analyzing, no data can be scanned. Are you sure you want to stop?</source>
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
        <source>Cancelling, please wait a moment ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScanResultBack</name>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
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
<context>
    <name>ScanningData</name>
    <message>
        <source>ScanningData</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; color:#787878 &quot;&gt;%1&lt;a href=&quot;feedback&quot;&gt;&lt;span style=&quot; text - decoration: underline; color:#2990ff; &quot;&gt;%2&lt;/span&gt;&lt;/a&gt;%3&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data scanned? Please confirm your device can be backed up via Itunes. If so, please </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>check here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> to help us improve.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaskExecuteView</name>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clearing junk files. Please wait. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting photos </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are saving </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaskWidget</name>
    <message>
        <source>Byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserOpen</name>
    <message>
        <source>The web page could not be opened in a web browser. You can copy its address and open it yourself:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be opened because its program is missing or cannot be started:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder could not be opened. You can copy its path and open it yourself:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VoiceMemos</name>
    <message>
        <source>Check All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeChatContentLabel</name>
    <message>
        <source>[emoji]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeChatContentShow</name>
    <message>
        <source>微信转账</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZmCustomWidget</name>
    <message>
        <source>Thumbnail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZmEraseAllDataModel</name>
    <message>
        <source>Erase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase All Data </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase all data permanently and keep your private data completely gone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Process: Erase Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Process: Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Process: Unrecoverable Erasure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All the data has been erased.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Erasing Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It failed to erasing data for unknown error. Please restart this program and try it again. (Error code: %1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZmEraseDeletedFilesModel</name>
    <message>
        <source>Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase Deleted Files </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase deleted files outright and your secrets are gone forever.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Process: Analyze Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase Deleted Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Process: Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected files have been erased thoroughly.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZmEraseFragmentDataModel</name>
    <message>
        <source>Erase Private Fragments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WeChat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapchat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spotify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YouTube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telegram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skype</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chrome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LINE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firefox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tango</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messenger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It failed to access your apps. Please enter your password to unlock your device. Then click &quot;OK&quot; to continue.</source>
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
        <source>Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase Incomplete Private Fragments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The most complete and in-depth erasure for third-party apps!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Process: Analyze Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Process: Erase Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected data have been erased completely.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These apps were not erased at the Low level: %1. Choose Medium or High to overwrite their remnants.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These apps could not be read and were not erased: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No selected app was erased.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected data have been erased, except for the apps named below.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZmErasePrivateDataModel</name>
    <message>
        <source>Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase Private Data </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase private data securely and don&apos;t worry about security breaches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Process: Analyze Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase Private Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Process: Restart Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Process: Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected files have been erased thoroughly.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZmFragmentAppView</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Permanently Erase Private Fragments - Make sure your private data stays safe and is away from privacy leak.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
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
<context>
    <name>ZmMessageBox</name>
    <message>
        <source>ZmMessageBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvane Orlix</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZmMessageListShowWidget</name>
    <message>
        <source>(No title)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZmOneKeyClearModel</name>
    <message>
        <source>Congratulations! Cleanup completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulations! Compressed successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleanup stopped!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning failed for some unknown errors. Please try it again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZmOtherappView</name>
    <message>
        <source>Kik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZmProgressBarGif</name>
    <message>
        <source>About %1 Minute(s)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZmScanResultView</name>
    <message>
        <source>ZmScanResultView</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading data, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar,
Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safari History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo &amp;
Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LINE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WeChat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safari Cookie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safari Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message 
Attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note 
Attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kik 
Attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WhatsApp
Attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WeChat
Attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WeChat-%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WeChat
Attachment-%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WeChat Attachment-%1</source>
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
        <source>If you stop scanning, some data won&apos;t be detected. Are you sure to stop?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you stop analyzing, no data can be scanned. Are you sure you want to stop?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelling, please wait a moment ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your iDevice doesn&apos;t have enough storage to process data. Please free up your device space and try it again. (Error code: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It failed to analyze your device. Please set up your iDevice first. Make sure you can access the Home screen and try it again. (Error code: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your PC doesn&apos;t have enough storage for data processing. Please free up space in the disk which has the most available space and try it again. (Error code: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orlix Pro could not erase your device because it&apos;s locked with a passcode. You must enter your passcode on the device before it can be erased. (Error code: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please unlock your device and tap &quot;Trust&quot; from the pop-up alert on your device before you continue. (Error code: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data erasing failed for unknown reason. Please restart the program and try it again. (Error code: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to fix. Make sure you have the latest version of iTunes and try it again. (Error code: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Analysis Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>records detected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknow</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZmStyleMsgBox2Label</name>
    <message>
        <source>ZmStyleMsgBox2Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZmStyleScanProcessView</name>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning your device. Please do not use the device to avoid any problems.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   more can be freed up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you stop scanning, some data won&apos;t be detected. Are you sure you want to stop?</source>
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
        <source>Canceling, please wait a moment...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It failed to access your apps. Please enter your password to unlock your device. Then click &quot;OK&quot; to continue.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZmStyleWidgetTitle</name>
    <message>
        <source>Corvane Orlix</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZmWechatView</name>
    <message>
        <source>To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WeChat</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZmWhatsappView</name>
    <message>
        <source>To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Steps</name>
    <message>
        <source>Skills</source>
        <translation>Fertigkeiten</translation>
    </message>
    <message>
        <source>Songs</source>
        <translation>Songs</translation>
    </message>
</context>
<context>
    <name>TCreationRules</name>
    <message numerus="yes">
        <source>spend %n force point(s)</source>
        <translation>
            <numerusform>%n Kraftpunkt ausgeben</numerusform>
            <numerusform>%n Kraftpunkte ausgeben</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>points left and their realm: 3 Corporeal</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>hcstool</name>
    <message>
        <source>%1 takes a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Removed long ago</source>
        <translation type="vanished">Längst entfernt</translation>
    </message>
</context>
</TS>

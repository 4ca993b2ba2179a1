' Makes a shortcut in the current folder: mkshortcut.vbs /target:PROGRAM /shortcut:NAME
' The switches are read one by one, as some script hosts refuse named arguments.
Option Explicit
Dim shell, target, name, i, word, link
target = ""
name = ""
For i = 0 To WScript.Arguments.Count - 1
    word = WScript.Arguments.Item(i)
    If LCase(Left(word, 8)) = "/target:" Then target = Mid(word, 9)
    If LCase(Left(word, 10)) = "/shortcut:" Then name = Mid(word, 11)
Next
If target = "" Or name = "" Then WScript.Quit 1
Set shell = CreateObject("WScript.Shell")
Set link = shell.CreateShortcut(shell.CurrentDirectory & "\" & name & ".lnk")
link.TargetPath = target
link.WorkingDirectory = Left(target, InStrRev(target, "\") - 1)
link.IconLocation = target & ",0"
link.Save

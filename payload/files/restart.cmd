@echo off
rem Restarts the backup service.
net stop TarnwellSvc
net start TarnwellSvc

"""What the Python tests share: Windows paths and the Wine wrapper (paths), how long waits may last on
this machine (limits), a Wine prefix that runs the shipped setup program (prefix), and the NAS daemon
with a trusted test CA (daemon)."""

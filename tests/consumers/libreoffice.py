"""LibreOffice as a consumer of the kept packages: headless conversions with
a private profile, so that runs never share or touch a user's settings."""
import os
import shutil
import subprocess


def find():
    """The LibreOffice program, or None when it is not installed."""
    return shutil.which("soffice") or shutil.which("libreoffice")


def convert(source, target, work, timeout=180):
    """Converts `source` to the format `target` (as --convert-to takes it)
    into the folder `work`, which also holds the profile; returns the path
    of the converted file, and raises RuntimeError when none was written."""
    profile = os.path.join(work, "profile")
    subprocess.run(
        [find(), f"-env:UserInstallation=file://{profile}", "--headless",
         "--convert-to", target, "--outdir", work, source],
        check=True, timeout=timeout, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    name = os.path.splitext(os.path.basename(source))[0]
    out = os.path.join(work, name + "." + target.split(":")[0])
    if not os.path.exists(out):
        raise RuntimeError("LibreOffice wrote no " + target)
    return out

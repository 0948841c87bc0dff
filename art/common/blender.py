"""Runs a script inside Blender."""

import os
import subprocess
import sys

from common.paths import ART


def run_blender(script, *arguments):
    """Runs `script` with no window. It can import from art/ and finds `arguments` after "--" in sys.argv."""
    # Debian's Blender takes the first Python on the path for its own, so the system's must lead.
    environment = dict(os.environ, PATH="/usr/bin:/bin", PYTHONPATH=str(ART))
    command = ["nice", "blender", "--background", "--factory-startup", "--python-use-system-env",
               "--python-exit-code", "1", "--python", str(script), "--", *map(str, arguments)]
    result = subprocess.run(command, env=environment, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                            text=True, check=False)
    if result.returncode != 0:
        sys.exit(f"{script} failed:\n{result.stdout[-4000:]}")
    return result.stdout

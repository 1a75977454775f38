"""The art library. A script starts with `from lib import *`; docs/content.md is the guide."""

from .colours import *
from .shapes import *
from .pictures import *
from .things import *
from .scenery import *
from .skeletons import *

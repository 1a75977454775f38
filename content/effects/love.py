from lib import *

icon("love_heart", heart(ROSE), size=64)

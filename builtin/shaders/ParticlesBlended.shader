{ "queue": 3000, "blend": "Alpha", "cull": "Off", "depthWrite": false }

#fragment
void main() {
  vec4 color = BaseColor();
  oColor = vec4(Fogged(color.rgb), color.a);
}
